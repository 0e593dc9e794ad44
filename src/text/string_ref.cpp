#include "text/string_ref.h"

#include <string.h>

#include "text/assertion_report.h"
#include "text/byte_run_predicate.h"
#include "text/string_pool.h"

namespace text {
namespace {

const char kEmptyBytes[1] = {0};
const WideChar kEmptyUnits[1] = {0};
char g_scratchByte;  // what CharAt hands out where no string byte may be written

// A new record of length character bytes, or null (length 0, a length too large to
// describe, or an exhausted heap: the string is then empty). A room takes the whole block
// the pool grants, which may be larger.
StringRecord* MakeRecord(uint32_t length, bool room = false) {
    if (length == 0 || length > UINT32_MAX - kRecordHeaderSize - 2) return nullptr;
    uint32_t size = length + 2 + kRecordHeaderSize;
    auto* block = static_cast<uint8_t*>(room ? g_stringPool.AllocRoom(size, size) : PoolAlloc(size));
    if (!block) return nullptr;
    uint32_t capacity = size - kRecordHeaderSize;
    length = capacity - 2;
    auto* record = reinterpret_cast<StringRecord*>(block);
    record->referenceCount = 1;
    record->buffer = block + kRecordHeaderSize;  // the length byte
    record->capacity = capacity;
    record->length = length;
    record->encoding = EncodingUnknown;
    record->lengthByte = static_cast<uint8_t>(length < 255 ? length : 255);
    record->buffer[length] = 0;      // the last character slot
    record->buffer[length + 1] = 0;  // the terminator
    return record;
}

}  // namespace

StringRef StringRef::Adopt(StringRecord* record) {
    StringRef ref;
    ref.record_ = record;
    return ref;
}

StringRef StringRef::FromCString(const char* s, HostEncoding encoding) {
    StringRef ref;
    ref.AssignBytes(s, s ? static_cast<uint32_t>(strlen(s)) : 0);
    ref.SetEncoding(encoding);
    return ref;
}

void StringRef::Allocate(uint32_t length) {
    Release(record_);
    record_ = MakeRecord(length);
}

void StringRef::AllocateRoom(uint32_t length) {
    Release(record_);
    record_ = MakeRecord(length, true);
}

void StringRef::AssignBytes(const void* bytes, uint32_t length) {
    // The new record is made before the old one goes, so bytes may lie in the old one.
    StringRecord* record = MakeRecord(length);
    if (record) {
        if (bytes) memmove(record->buffer + 1, bytes, length);
        record->buffer[length + 1] = 0;
    }
    Release(record_);
    record_ = record;
}

const char* StringRef::CString() const {
    return record_ ? reinterpret_cast<const char*>(record_->buffer + 1) : kEmptyBytes;
}

const WideChar* StringRef::WideChars() const {
    return record_ ? reinterpret_cast<const WideChar*>(record_->buffer + 1) : kEmptyUnits;
}

const WideChar* StringRef::Utf16View() const {
    if (!record_) return kEmptyUnits;
    if (record_->encoding == EncodingUtf16) return reinterpret_cast<const WideChar*>(record_->buffer + 1);
    ReportAssertion("0", kStringModule, 714);
    return kEmptyUnits;
}

char* StringRef::CharAt(int32_t pos) {
    if (!record_) {
        if (pos != 0) ReportAssertion("not pos", kStringModule, 844);
        return &g_scratchByte;
    }
    if (pos < 0 || static_cast<uint32_t>(pos) >= Length()) {
        ReportAssertion("not (pos < 0 || pos >= Length())", kStringModule, 835);
        return &g_scratchByte;
    }
    if (record_->referenceCount != 1) AssignBytes(CString(), Length());
    if (!record_) return &g_scratchByte;  // no memory for the private copy
    return reinterpret_cast<char*>(record_->buffer + 1 + pos);
}

bool StringRef::IsAscii7() const {
    if (!record_) return true;
    if (IsUtf16Family(record_->encoding)) return false;
    return SevenBitPredicate::Instance().Holds(record_->buffer + 1, record_->length);
}

}  // namespace text
