// StringRef: the plugin's holder of one reference to a StringRecord. An empty holder (no
// record) is the empty string. Copies share the record; CharAt writes copy-on-write.
#pragma once

#include <stdint.h>

#include "text/host_encoding.h"
#include "text/string_record.h"

namespace text {

class StringRef {
public:
    StringRef() = default;
    // Copying and destroying are inline: a cache hit is one copy, and its holder soon goes.
    StringRef(const StringRef& other) : record_(other.record_) {
        if (record_) ++record_->referenceCount;
    }
    StringRef(StringRef&& other) noexcept : record_(other.record_) { other.record_ = nullptr; }
    StringRef& operator=(const StringRef& other) { return Assign(other); }
    StringRef& operator=(StringRef&& other) noexcept {
        if (this != &other) {
            StringRecord* old = record_;
            record_ = other.record_;
            other.record_ = nullptr;
            Release(old);
        }
        return *this;
    }
    ~StringRef() { Release(record_); }

    // Takes over a reference the caller owns (the other half of Retain).
    static StringRef Adopt(StringRecord* record);
    // A new holder of record (or empty for null), taking one more reference to it.
    static StringRef Share(StringRecord* record) {
        StringRef ref;
        ref.record_ = record;
        if (record) ++record->referenceCount;
        return ref;
    }
    // A copy of a NUL-terminated string (AssignBytes of strlen bytes), tagged encoding.
    static StringRef FromCString(const char* s, HostEncoding encoding = EncodingUnknown);

    // Releases the held record; length 0 leaves the holder empty, otherwise a new record
    // of that length with undefined characters (zero last character and terminator).
    void Allocate(uint32_t length);
    // Like Allocate, but the record takes the whole block the pool grants for at least
    // length bytes (StringPool::AllocRoom): its length and capacity may be larger.
    void AllocateRoom(uint32_t length);
    // A new record holding a copy of length bytes (bytes may point into the held record).
    // Null bytes give a record of that length with undefined characters. Encoding unknown.
    void AssignBytes(const void* bytes, uint32_t length);
    // Shares other's record; assigning a holder to itself changes nothing.
    StringRef& Assign(const StringRef& other) {
        if (other.record_ == record_) return *this;
        StringRecord* old = record_;
        record_ = other.record_;
        if (record_) ++record_->referenceCount;
        Release(old);
        return *this;
    }
    // One more reference to the held record (or null), owned by the caller.
    StringRecord* Retain() const {
        if (record_) ++record_->referenceCount;
        return record_;
    }

    uint32_t Length() const { return record_ ? record_->length : 0; }
    bool IsEmpty() const { return record_ == nullptr; }
    // buffer + 1, or "" when empty; never null.
    const char* CString() const;
    // buffer + 1 read as UTF-16 units, or an empty UTF-16 string; the encoding is not
    // consulted. The units are not necessarily 2-byte aligned.
    const WideChar* WideChars() const;
    // Like WideChars, but only for text tagged exactly EncodingUtf16; anything else is an
    // assertion failure and gives the empty UTF-16 string.
    const WideChar* Utf16View() const;
    // Copy-on-write access to the character byte at pos.
    char* CharAt(int32_t pos);
    // True when the text is plain 7-bit (never for the UTF-16 family).
    bool IsAscii7() const;

    // The record's encoding; an empty string counts as EncodingAscii.
    HostEncoding Encoding() const { return record_ ? record_->encoding : EncodingAscii; }
    // Tags the record (seen by every holder of it); nothing for an empty holder.
    void SetEncoding(HostEncoding encoding) {
        if (record_) record_->encoding = encoding;
    }
    // Lowers the length (conversion results), with the terminator after the new end and
    // the length byte to match; the capacity stays. Never raises it.
    void SetLength(uint32_t length) {
        if (!record_ || length > record_->length) return;
        record_->length = length;
        record_->buffer[0] = static_cast<uint8_t>(length < 255 ? length : 255);
        record_->buffer[length + 1] = 0;
    }
    // The held record, for identity tests; null when empty.
    StringRecord* Record() const { return record_; }
    // Writable characters of the held record, for building new text; null when empty.
    uint8_t* MutableBytes() { return record_ ? record_->buffer + 1 : nullptr; }

private:
    StringRecord* record_ = nullptr;
};

}  // namespace text
