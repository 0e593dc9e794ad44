#include "harness/call_replay.h"

#include <string.h>

#include <map>

namespace harness {
namespace {

typedef uint32_t W;

// Every argument and result of the recorded functions is one 32-bit word, and each
// function pops its own arguments, so one call shape per count serves them all.
W Invoke(void* f, uint32_t n, const W* a) {
    switch (n) {
        case 0: return reinterpret_cast<W(WINAPI*)()>(f)();
        case 1: return reinterpret_cast<W(WINAPI*)(W)>(f)(a[0]);
        case 2: return reinterpret_cast<W(WINAPI*)(W, W)>(f)(a[0], a[1]);
        case 3: return reinterpret_cast<W(WINAPI*)(W, W, W)>(f)(a[0], a[1], a[2]);
        case 4: return reinterpret_cast<W(WINAPI*)(W, W, W, W)>(f)(a[0], a[1], a[2], a[3]);
        case 5: return reinterpret_cast<W(WINAPI*)(W, W, W, W, W)>(f)(a[0], a[1], a[2], a[3], a[4]);
        case 6: return reinterpret_cast<W(WINAPI*)(W, W, W, W, W, W)>(f)(a[0], a[1], a[2], a[3], a[4], a[5]);
        case 7:
            return reinterpret_cast<W(WINAPI*)(W, W, W, W, W, W, W)>(f)(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
        case 8:
            return reinterpret_cast<W(WINAPI*)(W, W, W, W, W, W, W, W)>(f)(a[0], a[1], a[2], a[3], a[4], a[5], a[6],
                                                                          a[7]);
        case 9:
            return reinterpret_cast<W(WINAPI*)(W, W, W, W, W, W, W, W, W)>(f)(a[0], a[1], a[2], a[3], a[4], a[5],
                                                                             a[6], a[7], a[8]);
        case 10:
            return reinterpret_cast<W(WINAPI*)(W, W, W, W, W, W, W, W, W, W)>(f)(a[0], a[1], a[2], a[3], a[4], a[5],
                                                                                a[6], a[7], a[8], a[9]);
        case 11:
            return reinterpret_cast<W(WINAPI*)(W, W, W, W, W, W, W, W, W, W, W)>(f)(
                a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]);
        case 12:
            return reinterpret_cast<W(WINAPI*)(W, W, W, W, W, W, W, W, W, W, W, W)>(f)(
                a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11]);
        case 13:
            return reinterpret_cast<W(WINAPI*)(W, W, W, W, W, W, W, W, W, W, W, W, W)>(f)(
                a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12]);
        // Fourteen words, as many as CreateFont takes. The constructor caps argumentCount at
        // kMaxArguments, so a longer call doesn't get here.
        default:
            return reinterpret_cast<W(WINAPI*)(W, W, W, W, W, W, W, W, W, W, W, W, W, W)>(f)(
                a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13]);
    }
}

// Pops the same number of words as the function it stands in for, so the stack stays balanced and
// a dispatch-only pass costs just the argument set-up and the call.
template <typename... A>
W WINAPI Returns(A...) {
    return 1;
}

// Returns() with 0 to 14 words of arguments.
void* const kReturns[CallReplay::kMaxArguments + 1] = {
    reinterpret_cast<void*>(&Returns<>),
    reinterpret_cast<void*>(&Returns<W>),
    reinterpret_cast<void*>(&Returns<W, W>),
    reinterpret_cast<void*>(&Returns<W, W, W>),
    reinterpret_cast<void*>(&Returns<W, W, W, W>),
    reinterpret_cast<void*>(&Returns<W, W, W, W, W>),
    reinterpret_cast<void*>(&Returns<W, W, W, W, W, W>),
    reinterpret_cast<void*>(&Returns<W, W, W, W, W, W, W>),
    reinterpret_cast<void*>(&Returns<W, W, W, W, W, W, W, W>),
    reinterpret_cast<void*>(&Returns<W, W, W, W, W, W, W, W, W>),
    reinterpret_cast<void*>(&Returns<W, W, W, W, W, W, W, W, W, W>),
    reinterpret_cast<void*>(&Returns<W, W, W, W, W, W, W, W, W, W, W>),
    reinterpret_cast<void*>(&Returns<W, W, W, W, W, W, W, W, W, W, W, W>),
    reinterpret_cast<void*>(&Returns<W, W, W, W, W, W, W, W, W, W, W, W, W>),
    reinterpret_cast<void*>(&Returns<W, W, W, W, W, W, W, W, W, W, W, W, W, W>),
};

}  // namespace

CallReplay::CallReplay(const CallLog& log, HDC recordedDc) {
    const W dc = static_cast<W>(reinterpret_cast<uintptr_t>(recordedDc));
    // First pass: lay the buffers out, so that their addresses do not move afterwards.
    std::vector<size_t> offsets;
    for (const RecordedCall& call : log.calls)
        for (const RecordedArgument& argument : call.arguments) {
            if (argument.kind != ArgumentKind::Bytes) continue;
            // An offset is kept rather than an address because recorded_ can still move as it
            // grows. A first buffer of 5 bytes takes (5 + 4 + 3) & ~3 = 12, so the next starts at
            // 12; an empty one takes 4.
            offsets.push_back(recorded_.size());
            recorded_.insert(recorded_.end(), argument.bytes.begin(), argument.bytes.end());
            // Keep every buffer word-aligned and a little larger than recorded (an empty one
            // still has an address).
            recorded_.resize((recorded_.size() + 4 + 3) & ~static_cast<size_t>(3), 0);
        }
    // Steps store addresses inside working_, so it must not be resized after this point. recorded_
    // keeps the original bytes from which each pass refills it.
    working_ = recorded_;

    std::map<W, int32_t> slotOf;  // a handle a recorded call answered -> the slot its replay writes
    // Moves on once per Bytes argument, in the order in which the first pass stored the offsets.
    size_t buffer = 0;
    for (const RecordedCall& call : log.calls) {
        Step step = {call.address, static_cast<uint32_t>(call.arguments.size()), -1, {}};
        if (step.argumentCount > kMaxArguments) step.argumentCount = kMaxArguments;
        for (uint32_t i = 0; i < step.argumentCount; ++i) {
            const RecordedArgument& argument = call.arguments[i];
            Argument& out = step.arguments[i];
            // Plain values keep their recorded word, and so does a handle that came neither from
            // an earlier call nor from recordedDc; such a handle must still be valid when the
            // steps run.
            out = {Source::Literal, argument.word};
            if (argument.kind == ArgumentKind::Null) {
                out.value = 0;
            } else if (argument.kind == ArgumentKind::Bytes) {
                out.value = static_cast<W>(reinterpret_cast<uintptr_t>(working_.data() + offsets[buffer++]));
            } else if (argument.kind == ArgumentKind::Handle && argument.word) {
                auto made = slotOf.find(argument.word);
                if (made != slotOf.end()) out = {Source::Slot, static_cast<W>(made->second)};
                else if (argument.word == dc) out = {Source::Dc, 0};
            }
        }
        // Runs after the arguments are resolved, so a step reads only slots of earlier steps. The
        // latest answer wins for a repeated handle: CreatePen answers P (slot 0), SelectObject
        // answers the old pen S (slot 1), selecting S back answers P again (slot 2), and
        // DeleteObject(P) then reads slot 2, which holds the replayed pen. A null result gets no
        // slot.
        if (call.resultIsHandle && call.result) {
            step.resultSlot = static_cast<int32_t>(slots_.size());
            slotOf[call.result] = step.resultSlot;
            slots_.push_back(0);
        }
        steps_.push_back(step);
    }
}

void CallReplay::Run(HDC dc) { Play<false>(dc, nullptr); }
void CallReplay::RunDispatchOnly(HDC dc) { Play<true>(dc, nullptr); }
// Holds one sum per step, in performance-counter ticks. Existing values are kept and added to, so
// passing the same vector to several runs gives totals; start with an empty one for a single run.
void CallReplay::RunTimed(HDC dc, std::vector<int64_t>& ticks) {
    ticks.resize(steps_.size(), 0);
    Play<false>(dc, ticks.data());
}

template <bool DispatchOnly>
void CallReplay::Play(HDC dc, int64_t* ticks) {
    // Functions such as OffsetRect write into their buffers, so a pass has to start from the
    // recorded bytes again. Each Bytes argument has a buffer of its own, so what one step writes
    // doesn't become another step's input.
    if (!working_.empty()) memcpy(working_.data(), recorded_.data(), recorded_.size());
    const W device = static_cast<W>(reinterpret_cast<uintptr_t>(dc));
    W* slots = slots_.data();
    for (const Step& step : steps_) {
        W words[kMaxArguments];
        for (uint32_t i = 0; i < step.argumentCount; ++i) {
            const Argument& a = step.arguments[i];
            words[i] = a.source == Source::Literal ? a.value : a.source == Source::Dc ? device : slots[a.value];
        }
        void* function = DispatchOnly ? kReturns[step.argumentCount] : step.function;
        LARGE_INTEGER before, after;
        // The clock starts after the words are ready, so a step's time covers Invoke and the
        // function but not the argument look-up.
        if (ticks) QueryPerformanceCounter(&before);
        const W result = Invoke(function, step.argumentCount, words);
        if (ticks) {
            QueryPerformanceCounter(&after);
            *ticks++ += after.QuadPart - before.QuadPart;
        }
        // Stored at once, because the very next step may use this handle.
        if (step.resultSlot >= 0) slots[step.resultSlot] = result;
    }
}

}  // namespace harness
