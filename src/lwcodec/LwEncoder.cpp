#include "LwEncoder.h"

#include <bitset>
#include <memory>
#include <new>
#include <optional>

#include "BitWriter.h"
#include "LiteralRanking.h"
#include "LwPlatform.h"
#include "SlidingDictionary.h"
#include "zorvlw.h"

namespace zorvlw {

namespace {

SlidingDictionary dictionary;

// The longest match of a position and the distance back to the most recent one of that length.
struct Match {
    uint16_t length;
    uint16_t distance;
};

// Walks the input from a position on through a dictionary.
class Parser {
public:
    Parser(SlidingDictionary& dictionary, const uint8_t* data, uint32_t size, uint32_t from)
        : dictionary_(dictionary), input_{data + from, size - from}, at_(from) {
        remaining_ = static_cast<int>(dictionary_.Start(input_));
        ClipMatch();
    }

    bool HasInput() const { return remaining_ > 0; }
    uint32_t At() const { return at_; }
    Match Current() const {
        return {static_cast<uint16_t>(dictionary_.matchLength),
                static_cast<uint16_t>(dictionary_.position - dictionary_.matchPosition)};
    }

    // Moves count positions on, in steps of at most a match length.
    void Skip(uint32_t count) {
        while (count > 0) {
            const int step = count < kMaxMatch ? static_cast<int>(count) : static_cast<int>(kMaxMatch);
            Advance(step);
            count -= static_cast<uint32_t>(step);
        }
    }

    // Moves count positions on (at most a match length); answers true when the window slid.
    bool Advance(int count, bool reportsMatch = true) {
        remaining_ -= count;
        at_ += static_cast<uint32_t>(count);
        const SlidingDictionary::Slide slide = dictionary_.Advance(count, input_, reportsMatch);
        if (slide.happened) remaining_ += static_cast<int>(slide.loaded);
        ClipMatch();
        return slide.happened;
    }

private:
    void ClipMatch() {
        if (dictionary_.matchLength > remaining_) dictionary_.matchLength = remaining_;
    }

    SlidingDictionary& dictionary_;
    InputCursor input_;
    uint32_t at_;
    int remaining_ = 0;
};

// Codes literals and matches, and tells the progress target each time the window slides.
class TokenCoder {
public:
    TokenCoder(const uint8_t* data, const std::array<uint8_t, 256>& rankOf, BitWriter& writer,
               const ProgressNotifier& progress)
        : data_(data), rankOf_(rankOf), writer_(writer), progress_(progress) {}

    void PutLiteral(uint32_t at) { writer_.PutNumber(rankOf_[data_[at]]); }
    void PutMatch(Match match) {
        writer_.PutNumber(match.distance + kLiteralCount);
        writer_.PutNumber(match.length - kMinMatch);
    }
    void WindowSlid() const { progress_.Send(); }

private:
    const uint8_t* data_;
    const std::array<uint8_t, 256>& rankOf_;
    BitWriter& writer_;
    const ProgressNotifier& progress_;
};

// The lazy step: the match of the current position, unless the next position has a longer one.
bool TakesMatch(Match current, Match next) {
    return next.length <= current.length && current.length >= kMinMatch;
}

// Parses and codes until the position reaches end.
void CodeThroughDictionary(Parser& parser, uint32_t end, TokenCoder& coder) {
    while (parser.HasInput() && parser.At() < end) {
        const Match current = parser.Current();
        const uint32_t at = parser.At();
        bool slid = parser.Advance(1);
        if (TakesMatch(current, parser.Current())) {
            coder.PutMatch(current);
            slid = parser.Advance(current.length - 1) || slid;
        } else {
            coder.PutLiteral(at);
        }
        if (slid) coder.WindowSlid();
    }
}

// Large inputs are cut into segments of at least this size, one thread each, at most kMaxThreads.
constexpr uint32_t kMinSegment = 128 * 1024;
constexpr unsigned kMaxThreads = 4;
// A dictionary that starts this far before a position finds the same matches for it as one
// that started at the beginning of the input; starting on a window boundary, it also sees the
// same bytes past the end of the input.
constexpr uint32_t kWarmUp = kWindowSize + kMaxMatch;
// The window first slides when the position reaches this, then every window.
constexpr uint32_t kFirstSlide = 2 * kWindowSize - (kWindowSize + kMaxMatch);

// A dictionary of a finder thread, on cache lines of its own: the dictionaries write their
// position and counters at every byte.
struct alignas(64) Finder {
    SlidingDictionary dictionary;
};

// Stores the match lengths of the positions from start to end (exclusive), start being a window
// boundary plus the warm-up, and the distances wherever a lazy parse that enters the segment
// within its first match length may take a match. Those parses are followed as one set of
// positions where one of them stands (heads); a head's successor is known once the match
// length of the position after it is, so the dictionary reports at each head and after it.
void FindMatches(Finder* finder, const uint8_t* data, uint32_t size, uint32_t start, uint32_t end,
                 Match* matches) {
    constexpr uint32_t kHeadRing = 2 * kMaxMatch;
    std::bitset<kHeadRing> heads;
    for (uint32_t at = start; at < start + kMaxMatch; ++at) heads.set(at % kHeadRing);
    Parser parser(finder->dictionary, data, size, start - kWarmUp);
    parser.Skip(kWarmUp);
    for (uint32_t at = start; at < end; ++at) {
        matches[at - start] = parser.Current();
        if (at > start && heads.test((at - 1) % kHeadRing)) {
            heads.reset((at - 1) % kHeadRing);
            const Match previous = matches[at - 1 - start];
            const uint32_t next = TakesMatch(previous, matches[at - start]) ? at - 1 + previous.length : at;
            heads.set(next % kHeadRing);
        }
        parser.Advance(1, heads.test(at % kHeadRing) || heads.test((at + 1) % kHeadRing));
    }
}

// The work of one finder thread.
struct FinderTask {
    Finder* finder;
    const uint8_t* data;
    uint32_t size;
    uint32_t start;
    uint32_t end;
    Match* matches;
};

void RunFinderTask(void* context) {
    const auto* task = static_cast<const FinderTask*>(context);
    FindMatches(task->finder, task->data, task->size, task->start, task->end, task->matches);
}

// One segment per processor the process may run on, at most kMaxThreads, none shorter than kMinSegment.
unsigned SegmentCount(uint32_t size) {
    const unsigned threads = UsableProcessorCount();
    unsigned count = threads < kMaxThreads ? threads : kMaxThreads;
    if (count > size / kMinSegment) count = size / kMinSegment;
    return count > 1 ? count : 1;
}

// Where segment index of count starts: segments of about equal size.
uint32_t SegmentStart(uint32_t size, unsigned index, unsigned count) {
    const uint32_t boundary = static_cast<uint32_t>(uint64_t{size} * index / count) - kWarmUp;
    return boundary / kWindowSize * kWindowSize + kWarmUp;
}

// Finds the matches of the later segments of an input on threads of their own.
class FinderThreads {
public:
    FinderThreads(const uint8_t* data, uint32_t size, unsigned count, Finder* finders, Match* matches)
        : count_(count) {
        const uint32_t rest = SegmentStart(size, 1, count);
        matches[size - rest] = {0, 0};
        for (unsigned index = 1; index < count; ++index) {
            const uint32_t start = SegmentStart(size, index, count);
            const uint32_t end = index + 1 < count ? SegmentStart(size, index + 1, count) : size;
            tasks_[index] = {&finders[index - 1], data, size, start, end, &matches[start - rest]};
            // Without a thread from the system, this thread finds the segment's matches itself.
            if (!threads_[index].Start(RunFinderTask, &tasks_[index])) RunFinderTask(&tasks_[index]);
        }
    }
    void Join() {
        for (unsigned index = 1; index < count_; ++index) threads_[index].Join();
    }

private:
    unsigned count_;
    std::array<FinderTask, kMaxThreads> tasks_;
    std::array<WorkerThread, kMaxThreads> threads_;
};

// Codes the input from the position the parser stands at on from the matches found for it.
void CodeFromMatches(uint32_t size, unsigned count, uint32_t at, const Match* matches, TokenCoder& coder) {
    const uint32_t rest = SegmentStart(size, 1, count);
    uint32_t nextSlide = kFirstSlide;
    while (nextSlide <= at) nextSlide += kWindowSize;
    while (at < size) {
        const Match current = matches[at - rest];
        const bool takesMatch = TakesMatch(current, matches[at + 1 - rest]);
        if (takesMatch) {
            coder.PutMatch(current);
        } else {
            coder.PutLiteral(at);
        }
        at += takesMatch ? current.length : 1;
        if (nextSlide <= at) {
            coder.WindowSlid();
            nextSlide += kWindowSize;
        }
    }
}

}  // namespace

// While one thread per later segment finds the match of each of its positions, this thread
// ranks the literals, parses and codes the first segment through the dictionary, and then
// codes the rest of the input from those matches.
EncodedStream EncodeLwStream(const uint8_t* data, uint32_t size, uint8_t* stream, uint32_t capacity,
                             const ProgressNotifier& progress) {
    const unsigned segments = SegmentCount(size);
    std::unique_ptr<Finder[]> finders;
    std::unique_ptr<Match[]> matches;
    if (segments > 1) {
        finders.reset(new (std::nothrow) Finder[segments - 1]);
        matches.reset(new (std::nothrow) Match[size - SegmentStart(size, 1, segments) + 1]);
    }
    const bool threaded = finders != nullptr && matches != nullptr;
    EncodedStream encoded{LW_OK, 0, {}};
    BitWriter writer(stream, capacity);
    {
        std::optional<FinderThreads> threads;
        if (threaded) threads.emplace(data, size, segments, finders.get(), matches.get());
        encoded.ranking = RankLiterals(data, size);
        TokenCoder coder(data, encoded.ranking.rankOf, writer, progress);
        Parser parser(dictionary, data, size, 0);
        CodeThroughDictionary(parser, threaded ? SegmentStart(size, 1, segments) : size, coder);
        if (threaded) {
            threads->Join();
            CodeFromMatches(size, segments, parser.At(), matches.get(), coder);
        }
    }
    writer.Finish();
    if (writer.Full()) return {LW_NOT_SHORTER, 0, encoded.ranking};
    progress.Send();
    encoded.streamSize = writer.Size();
    return encoded;
}

}  // namespace zorvlw
