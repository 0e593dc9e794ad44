// The host entry wrappers, entered with the emulated host's resolver.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "host/host_binding.h"
#include "host/host_entry_list.h"
#include "registry/definition_records.h"
#include "text/code_pages.h"
#include "text/host_encoding.h"

namespace {

// Calls the host entry wrappers directly and checks what they return, what they ask of the
// resolver and what the emulated host records. A test first calls Use, which makes the host and
// points the wrappers' resolver at it; wrappers then bind on first use and keep what they bound.
// That binding state is shared by the whole process, so it is cleared both when a host is set up
// and when the test ends.
class HostBinding : public ::testing::Test {
protected:
    // Call this once per test: reset receives a host that is already constructed, so a second call
    // would make the new host while the old one still lives, which the emulated host reports as an
    // error.
    void Use(harness::HostOptions options) {
        host_.reset(new harness::EmulatedHost(options));
        // Entries bound in an earlier test would otherwise stay in use, and the new host's
        // resolver would not be asked for them.
        host::ForgetBindings();
        host::SetResolver(harness::EmulatedHost::ResolverFunction());
    }
    // Runs before the fixture's members are destroyed, so the resolver and the bindings are
    // dropped while host_ is still alive and nothing is left pointing into a host that has gone.
    void TearDown() override {
        host::SetResolver(nullptr);
        host::ForgetBindings();
    }
    std::unique_ptr<harness::EmulatedHost> host_;
};

// With no name resolvable, each wrapper must return its fallback and leave the caller's output
// arguments alone. Most arguments are null, since no call should get as far as the host.
TEST_F(HostBinding, EveryWrapperFallsBackWhenTheHostKnowsNothing) {
    harness::HostOptions options;
    options.knowsNoNames = true;
    Use(options);
    // Gives a non-null instance pointer with no control behind it, so a fallback must not read
    // through it.
    int dummy = 0;
    void* instance = &dummy;
    host::PluginRegisterControl(nullptr);
    EXPECT_EQ(0.0, host::QORAGetQXVersion());
    EXPECT_EQ(nullptr, host::StringGetCString(nullptr));
    EXPECT_EQ(nullptr, host::PluginDefaultControlFont());
    EXPECT_EQ(nullptr, host::PluginDefaultControlCaption());
    EXPECT_EQ(0, host::PluginDefaultControlFontSize());
    host::QORALockObject(nullptr);
    host::QORAUnlockObject(nullptr);
    host::QORALockString(nullptr);
    host::QORAUnlockString(nullptr);
    EXPECT_EQ(nullptr, host::GetInterfaceRoutine(nullptr, "a", "b"));
    PictureDescription description = {};
    // A value other than zero tells a description left alone from one that was cleared.
    description.width = 77;
    host::lockPictureDescription(nullptr, &description);
    EXPECT_EQ(77, description.width);
    host::unlockPictureDescription(nullptr);
    HostRect rect = {1, 2, 3, 4};
    host::drawPicturePrimitive(nullptr, nullptr, &rect, 0);
    EventEntry event = {"Action()", 5};
    EXPECT_EQ(nullptr, host::GetEventInstance(instance, event.hostId));
    host::GetControlBounds(instance, &rect);
    EXPECT_EQ(4, rect.right);  // left as it was
    // ControlBounds returns its rectangle by value, so its fallback is all zeros, whereas
    // GetControlBounds above kept the 4 already in rect.
    HostRect bounds = host::ControlBounds(instance);
    EXPECT_EQ(0, bounds.left + bounds.top + bounds.right + bounds.bottom);
    EXPECT_EQ(0, host::GetControlVisible(instance));
    EXPECT_FALSE(host::QORAGetControlEnabled(instance));
    EXPECT_EQ(nullptr, host::QORAGetControlGraphics(instance));
    EXPECT_EQ(0, host::QORAGetWin32Charset());
    EXPECT_EQ(nullptr, host::QORAGraphicsDC(nullptr));
    host::QORAInvalidateControl(instance);
    EXPECT_EQ(nullptr, host::getControlWindow(instance));
    EXPECT_EQ(nullptr, host::PluginNewInstance("OutOfBoundsException"));
    host::QORASetAccelerator(instance, nullptr);
    host::RuntimeRaiseException(nullptr);
    EXPECT_EQ(0, host::GetTabPanelVisible(instance));
    EXPECT_EQ(nullptr, host::QORAGetControlHandle(instance));
    EXPECT_EQ(nullptr, host::QORAGetWindowHandle(nullptr));
    EXPECT_EQ(0u, host::QORAGetStringEncoding(nullptr));
    EXPECT_EQ(nullptr, host::QORALoadGlobalMethod(nullptr, "Ticks() as Integer"));
    int32_t x = 11, y = 12;
    host::QORAGetGraphicsOrigin(nullptr, &x, &y);
    EXPECT_EQ(11, x);
    EXPECT_EQ(12, y);
    EXPECT_TRUE(host_->Errors().empty());
}

TEST_F(HostBinding, NameLearnedLaterIsBoundAtTheNextCall) {
    harness::HostOptions options;
    options.version = 7.5;
    options.withheld.insert("QORAGetQXVersion");
    Use(options);
    // This is a reference to the host's growing list, so later counts include new requests;
    // askedBefore takes out those made before the wrappers were called.
    const auto& asked = host_->ResolverRequests();
    const auto askedBefore = std::count(asked.begin(), asked.end(), std::string("QORAGetQXVersion"));
    EXPECT_EQ(0.0, host::QORAGetQXVersion());
    EXPECT_EQ(0.0, host::QORAGetQXVersion());
    host_->Offer("QORAGetQXVersion");
    EXPECT_EQ(7.5, host::QORAGetQXVersion());
    // Once bound, the resolver is not asked again.
    const auto before = host_->ResolverRequests().size();
    host::QORAGetQXVersion();
    EXPECT_EQ(before, host_->ResolverRequests().size());
    // Two misses and the call that binds make three requests; the fourth call uses the binding and
    // adds none.
    EXPECT_EQ(askedBefore + 3, std::count(asked.begin(), asked.end(), std::string("QORAGetQXVersion")));
}

// Each entry is bound by its own name, the one the list of host entries gives it: the
// first use asks the resolver for that name alone, and a bound entry is not asked again.
TEST_F(HostBinding, EachEntryIsAskedForByItsOwnName) {
    Use(harness::HostOptions());
    const char* const names[] = {
#define ENTRY_NAME(name, result, params, args, fallback) #name,
        HOST_BOUND_ENTRIES(ENTRY_NAME)
#undef ENTRY_NAME
    };
    // The loop below casts an index in names to an Entry, so the list and the enumeration must
    // agree in length. Their order is checked there, by comparing names[i] with the last request.
    ASSERT_EQ(static_cast<size_t>(host::Entry::kCount), sizeof(names) / sizeof(names[0]));
    const auto& asked = host_->ResolverRequests();
    for (size_t i = 0; i < sizeof(names) / sizeof(names[0]); ++i) {
        const size_t before = asked.size();
        EXPECT_TRUE(host::Offers(static_cast<host::Entry>(i))) << names[i];
        ASSERT_EQ(before + 1, asked.size()) << names[i];
        EXPECT_EQ(names[i], asked.back());
        host::Offers(static_cast<host::Entry>(i));
        EXPECT_EQ(before + 1, asked.size()) << names[i] << " asked for again once bound";
    }
}

// Offers tries to bind the entry itself, so its answer turns from false to true once the host
// offers the name, without clearing the bindings.
TEST_F(HostBinding, OffersTellsWhetherAnEntryBinds) {
    harness::HostOptions options;
    options.withheld.insert("QORALockObject");
    Use(options);
    EXPECT_TRUE(host::Offers(host::Entry::QORAUnlockObject));
    EXPECT_FALSE(host::Offers(host::Entry::QORALockObject));
    host_->Offer("QORALockObject");
    EXPECT_TRUE(host::Offers(host::Entry::QORALockObject));
}

// The count goes from 1 to 2 and back to 1: the result carries a reference of its own, which the
// caller can unlock without giving up the one that caption holds.
TEST_F(HostBinding, MissingConstantInterpreterHandsBackTheArgumentWithOneMoreReference) {
    harness::HostOptions options;
    options.withheld.insert("PluginInterpretConstantValue");
    Use(options);
    HostString caption = host_->NewString("#kCaption");
    HostString result = host::PluginInterpretConstantValue(caption);
    EXPECT_EQ(caption, result);
    EXPECT_EQ(2, host_->RefCount(caption));
    host::QORAUnlockString(result);
    EXPECT_EQ(1, host_->RefCount(caption));
    EXPECT_EQ(0, host_->TotalHeldByPlugin());
}

// For a null string StringText gives the empty text rather than null, so its result can be read
// without a check.
TEST_F(HostBinding, StringTextReadsTheBufferAfterItsLengthByte) {
    Use(harness::HostOptions());
    HostString s = host_->NewString("Caption");
    EXPECT_STREQ("Caption", host::StringText(s));
    EXPECT_STREQ("", host::StringText(nullptr));
    EXPECT_STREQ("Caption", host::StringGetCString(s));
}

// UTF-16 text holds zero bytes, so its length comes from the record; the encodings read
// that way are exactly those the code-page table reads as code page 1200.
TEST_F(HostBinding, TextByteLengthCountsUnitsExactlyWhereTheTableSaysUtf16) {
    Use(harness::HostOptions());
    // The explicit length keeps the zero bytes: read as UTF-16 the text is 4 bytes long, while a
    // reading that stops at the first NUL finds only "a", 1 byte.
    const std::string units("a\0b\0", 4);
    const uint32_t encodings[] = {0x100,      0x101,      0x102,      0x103,      0x104,      0x1FF,
                                  0x04000100, 0x08000100, 0x00010101, 0xFFFF04B0, 0xFFFF0100, 0x500,
                                  0xFFFF,     0xFFFFFFFF, 0x920};
    for (uint32_t e : encodings) {
        HostString s = host_->NewString(units, e);
        uint32_t codePage = 0;
        // The expectation comes from the code-page table itself, so an encoding added to the list
        // needs no expected value. codePage counts only when the lookup succeeds.
        const bool utf16 = text::CodePageForEncoding(e, 0, codePage) && codePage == 1200;
        EXPECT_EQ(utf16 ? 4u : 1u, host::TextByteLength(s, host::StringText(s))) << std::hex << e;
        EXPECT_EQ(utf16, text::IsUtf16Text(e)) << std::hex << e;
        EXPECT_EQ(1u, host::TextByteLength(s, "x")) << std::hex << e << ": text not read in place ends at its NUL";
    }
}

// A string whose buffer word is null reads as the empty text, and its length word, which
// counts only characters in a buffer, is not taken for the length of that text.
TEST_F(HostBinding, AStringWithoutABufferIsEmptyWhateverItsLengthWord) {
    Use(harness::HostOptions());
    for (uint32_t encoding : {0x100u, 0x08000100u}) {
        SCOPED_TRACE(encoding);
        HostString s = host_->NewString(std::string(64, 'A'), encoding);
        harness::HostStringRecord* record = host_->StringRecord(s);
        uint8_t* buffer = record->buffer;
        // Only the buffer is taken away; the length word still says 64, and the result must be 0
        // all the same.
        record->buffer = nullptr;
        ASSERT_EQ(64u, record->length);
        const char* text = host::StringText(s);
        EXPECT_STREQ("", text);
        EXPECT_EQ(0u, host::TextByteLength(s, text));
        // The buffer goes back before the release, so the host gets its record whole, and the
        // length reads as 64 again.
        record->buffer = buffer;
        EXPECT_EQ(64u, host::TextByteLength(s, host::StringText(s)));
        host_->Release(s);
    }
}

// A real host frees a string or object when its count reaches zero; the emulated host
// keeps the record to catch the plugin using it after that.
TEST_F(HostBinding, EmulatedHostReportsUseOfWhatWasReleased) {
    Use(harness::HostOptions());
    HostString s = host_->NewString("text");
    HostObject picture = host_->NewPicture(4, 4, RGB(1, 2, 3));
    HostObject receiver = host_->NewReceiver();
    host_->Release(s);
    host_->ReleaseObject(picture);
    host_->ReleaseObject(receiver);
    // The releases themselves must report nothing, so that the list compared below holds only what
    // the wrapper calls caused.
    ASSERT_TRUE(host_->Errors().empty());
    host::QORALockString(s);
    host::QORALockObject(picture);
    EXPECT_EQ(nullptr, host::StringGetCString(s));
    EXPECT_EQ(0u, host::QORAGetStringEncoding(s));
    PictureDescription description = {};
    host::lockPictureDescription(picture, &description);
    EXPECT_EQ(0, description.width);
    EXPECT_EQ(nullptr, host::GetInterfaceRoutine(receiver, "actionNotificationReceiver", "PerformAction"));
    // The whole list is compared, so each use must be reported exactly once and in the order of
    // the calls.
    EXPECT_EQ((std::vector<std::string>{
                  "QORALockString of a dead string",
                  "QORALockObject of a dead object",
                  "StringGetCString of a dead string",
                  "QORAGetStringEncoding of a dead string",
                  "lockPictureDescription of a released object",
                  "GetInterfaceRoutine of a released object",
              }),
              host_->Errors());
    // Locking a dead string or object must not count as a reference held.
    EXPECT_EQ(0, host_->TotalHeldByPlugin());
}

// The second host is still constructed, and the complaint is found in its own error list.
TEST(EmulatedHostLifetime, OneHostAtATime) {
    harness::EmulatedHost first;
    EXPECT_TRUE(first.Errors().empty());
    harness::EmulatedHost second;
    EXPECT_EQ(std::vector<std::string>{"another emulated host is still alive; destroy it before making a new one"},
              second.Errors());
}

TEST_F(HostBinding, EventHandlersAreFoundByTheHostWrittenIdentifier) {
    Use(harness::HostOptions());
    // Any class with events: the host wrote identifiers into its event rows.
    for (ControlDefinition* d : host_->Registered()) {
        // The identifiers are already there once the host is made, with no control placed; a class
        // without events adds no check.
        for (uint32_t i = 0; i < d->eventCount; ++i) EXPECT_NE(0u, d->events[i].hostId) << d->name;
    }
}

}  // namespace
