# The version a package of this source carries. A checkout of the release tag v<version>, or
# a source tree without git, is the release itself: <version>. Any other checkout is a
# development build: <version>+git<commit time, UTC, YYYYMMDDhhmmss>.<short hash>, so that a
# package rebuilt after a pull is newer than the one installed, and packages of later
# commits sort later.
#
# pelbrook_package_version(<version> <source dir> <variable for the version>
#                          <variable for the date, RFC 2822>)
# The date is that of the commit, so that two builds of one commit write the same packages;
# without git it is the time of configuring.
function(pelbrook_package_version version source out_version out_date)
  find_package(Git QUIET)
  set(result ${version})
  string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  # Only a source folder that is the top of its own checkout, not one unpacked somewhere
  # inside another.
  set(checkout FALSE)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${source} rev-parse --show-toplevel --git-dir
      OUTPUT_VARIABLE git OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed)
      string(REPLACE "\n" ";" git "${git}")
      list(GET git 0 top)
      list(GET git 1 git_dir)
      file(REAL_PATH ${source} source_path)
      file(REAL_PATH ${top} top_path)
      if(source_path STREQUAL top_path)
        set(checkout TRUE)
      endif()
    endif()
  endif()
  if(checkout)
    # "<stamp>;<date>;<hash>", the commit's time in UTC, written in English.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC LC_ALL=C ${GIT_EXECUTABLE} -C ${source} show -s
        "--date=format-local:%Y%m%d%H%M%S;%a, %d %b %Y %H:%M:%S +0000" "--format=%cd;%h" HEAD
      OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${source} tag --points-at HEAD --list v${version}
      OUTPUT_VARIABLE release_tag OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    list(GET commit 0 stamp)
    list(GET commit 1 date)
    list(GET commit 2 hash)
    if(NOT release_tag)
      set(result ${version}+git${stamp}.${hash})
    endif()
    # A commit, a checkout or a pull moves HEAD and so reconfigures the build.
    get_filename_component(git_dir ${git_dir} ABSOLUTE BASE_DIR ${source})
    foreach(moved HEAD logs/HEAD)
      if(EXISTS ${git_dir}/${moved})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/${moved})
      endif()
    endforeach()
  endif()
  set(${out_version} ${result} PARENT_SCOPE)
  set(${out_date} "${date}" PARENT_SCOPE)
endfunction()
