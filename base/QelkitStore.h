// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace pelbrook {

enum class TQelRegIniType : std::uint8_t { eriNeither, eriRegistry, eriIniFile, eriBufferedIniFile };

// A component that links itself to a store is told when the store goes away, so that it
// never keeps a dangling link.
class TQelStoreLink {
public:
    virtual void StoreDestroyed() = 0;

protected:
    ~TQelStoreLink() = default;
};

// The least a settings store offers a component: Boolean keys under the store's own
// section, between Open and Close, and a notice to linked components when it goes away.
class TQelStoreCtrl {
public:
    TQelStoreCtrl() = default;
    TQelStoreCtrl(const TQelStoreCtrl&) = delete;
    TQelStoreCtrl& operator=(const TQelStoreCtrl&) = delete;
    virtual ~TQelStoreCtrl()
    {
        // A notified component unlinks itself, which changes m_linked, so walk a copy.
        const std::vector<TQelStoreLink*> linked = m_linked;
        for (TQelStoreLink* link : linked)
            link->StoreDestroyed();
    }

    virtual TQelRegIniType StorageType() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool ReadBool(const std::string& key, bool defaultValue) = 0;
    virtual void WriteBool(const std::string& key, bool value) = 0;

    // A component linked to this store asks to be told of its destruction.
    void FreeNotification(TQelStoreLink* link)
    {
        if (std::find(m_linked.begin(), m_linked.end(), link) == m_linked.end())
            m_linked.push_back(link);
    }
    void RemoveFreeNotification(TQelStoreLink* link) { std::erase(m_linked, link); }

private:
    std::vector<TQelStoreLink*> m_linked;
};

}  // namespace pelbrook
