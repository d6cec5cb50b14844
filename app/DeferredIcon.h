// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QIcon>

#include <functional>

namespace pelbrook {

// An icon that is made by `make` only when it is first drawn or asked about, and then looks
// exactly as the icon made: for an icon that may never show, whose loading is dear.
QIcon DeferredIcon(std::function<QIcon()> make);

}  // namespace pelbrook
