// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelbrook {

class TQelBaseConvertor;

enum class TQelRegIniType : std::uint8_t { eriNeither, eriRegistry, eriIniFile, eriBufferedIniFile };

// The least a settings store offers a convertor: Boolean keys under the store's own
// section, between Open and Close, and a notice to linked convertors when it goes away.
class TQelStoreCtrl {
public:
    TQelStoreCtrl() = default;
    TQelStoreCtrl(const TQelStoreCtrl&) = delete;
    TQelStoreCtrl& operator=(const TQelStoreCtrl&) = delete;
    virtual ~TQelStoreCtrl();

    virtual TQelRegIniType StorageType() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool ReadBool(const std::string& key, bool defaultValue) = 0;
    virtual void WriteBool(const std::string& key, bool value) = 0;

    // A convertor linked to this store asks to be told of its destruction.
    void FreeNotification(TQelBaseConvertor* convertor);
    void RemoveFreeNotification(TQelBaseConvertor* convertor);

private:
    std::vector<TQelBaseConvertor*> m_linked;
};

}  // namespace pelbrook
