// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace pelbrook {

// A set of enumerators of a small enumeration (up to 32 of them), one bit each.
template <class E>
class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<E> members)
    {
        for (E member : members)
            m_bits |= bit(member);
    }

    static constexpr EnumSet fromBits(std::uint32_t bits)
    {
        EnumSet set;
        set.m_bits = bits;
        return set;
    }

    constexpr std::uint32_t bits() const { return m_bits; }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr bool contains(E member) const { return (m_bits & bit(member)) != 0; }
    constexpr EnumSet with(E member) const { return fromBits(m_bits | bit(member)); }
    constexpr EnumSet without(E member) const { return fromBits(m_bits & ~bit(member)); }

    friend constexpr bool operator==(EnumSet, EnumSet) = default;

private:
    static constexpr std::uint32_t bit(E member) { return std::uint32_t{1} << static_cast<unsigned>(member); }

    std::uint32_t m_bits = 0;
};

}  // namespace pelbrook
