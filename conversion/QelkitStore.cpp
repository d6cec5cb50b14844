// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/QelkitStore.h"

#include "conversion/QelkitConvertors.h"

#include <algorithm>

namespace pelbrook {

TQelStoreCtrl::~TQelStoreCtrl()
{
    // Unlinking removes the convertor from m_linked, so walk a copy.
    const std::vector<TQelBaseConvertor*> linked = m_linked;
    for (TQelBaseConvertor* convertor : linked)
        convertor->SetStoreCtrl(nullptr);
}

void TQelStoreCtrl::FreeNotification(TQelBaseConvertor* convertor)
{
    if (std::find(m_linked.begin(), m_linked.end(), convertor) == m_linked.end())
        m_linked.push_back(convertor);
}

void TQelStoreCtrl::RemoveFreeNotification(TQelBaseConvertor* convertor)
{
    std::erase(m_linked, convertor);
}

}  // namespace pelbrook
