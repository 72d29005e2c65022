#include "LwEncoder.h"

#include <bitset>
#include <memory>
#include <new>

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

// Records the tokens of a parse: a match as it is, a literal as length 0.
class TokenRecorder {
public:
    explicit TokenRecorder(Match* tokens) : tokens_(tokens) {}

    void PutLiteral(uint32_t) { tokens_[count_++] = {0, 0}; }
    void PutMatch(Match match) { tokens_[count_++] = match; }
    void WindowSlid() const {}
    uint32_t Count() const { return count_; }

private:
    Match* tokens_;
    uint32_t count_ = 0;
};

// Parses and codes until the position reaches end.
template <class Coder>
void CodeThroughDictionary(Parser& parser, uint32_t end, Coder& coder) {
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

// What the finder of a later segment leaves for the coding thread. The parses that may enter the
// segment (within its first match length) soon pass through one position, where they meet: up
// to and including it the segment holds the match of each position, after it the tokens of the
// one parse they have become, up to end. When they do not meet before end (as in a long run of
// one byte), it holds the match of each position up to and including end.
struct Segment {
    uint32_t start = 0;  // a window boundary plus the warm-up
    uint32_t end = 0;
    std::unique_ptr<Match[]> matches;  // end - start + 1 entries
    bool met = false;
    uint32_t meeting = 0;
    uint32_t tokenCount = 0;

    Match& At(uint32_t position) { return matches[position - start]; }
    Match* Tokens() { return &matches[meeting - start + 1]; }
};

// Fills the segment. The parses are followed as one set of positions where one of them stands
// (heads); a head's successor is known once the match length of the position after it is, so
// the dictionary reports at each head and after it. Once one head is left, the parse goes on
// through the dictionary alone.
void FindMatches(Finder* finder, const uint8_t* data, uint32_t size, Segment& segment) {
    constexpr uint32_t kHeadRing = 2 * kMaxMatch;
    std::bitset<kHeadRing> heads;
    const uint32_t start = segment.start;
    for (uint32_t at = start; at < start + kMaxMatch; ++at) heads.set(at % kHeadRing);
    uint32_t headCount = kMaxMatch;
    uint32_t lastHead = 0;
    Parser parser(finder->dictionary, data, size, start - kWarmUp);
    parser.Skip(kWarmUp);
    for (uint32_t at = start;; ++at) {
        segment.At(at) = parser.Current();
        if (at > start && heads.test((at - 1) % kHeadRing)) {
            heads.reset((at - 1) % kHeadRing);
            const Match previous = segment.At(at - 1);
            lastHead = TakesMatch(previous, segment.At(at)) ? at - 1 + previous.length : at;
            if (heads.test(lastHead % kHeadRing)) --headCount;
            heads.set(lastHead % kHeadRing);
        }
        if (at == segment.end) return;
        if (headCount == 1 && lastHead == at) break;
        parser.Advance(1, heads.test(at % kHeadRing) || heads.test((at + 1) % kHeadRing));
    }
    segment.met = true;
    segment.meeting = parser.At();
    TokenRecorder recorder(segment.Tokens());
    CodeThroughDictionary(parser, segment.end, recorder);
    segment.tokenCount = recorder.Count();
}

// The work of one finder thread.
struct FinderTask {
    Finder* finder;
    const uint8_t* data;
    uint32_t size;
    Segment* segment;
};

void RunFinderTask(void* context) {
    const auto* task = static_cast<const FinderTask*>(context);
    FindMatches(task->finder, task->data, task->size, *task->segment);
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

// The later segments of an input and their finders.
class LaterSegments {
public:
    // False when memory for them is lacking.
    bool Allocate(uint32_t size, unsigned count) {
        count_ = count;
        finders_.reset(new (std::nothrow) Finder[count - 1]);
        if (finders_ == nullptr) return false;
        for (unsigned index = 1; index < count; ++index) {
            Segment& segment = segments_[index];
            segment.start = SegmentStart(size, index, count);
            segment.end = index + 1 < count ? SegmentStart(size, index + 1, count) : size;
            segment.matches.reset(new (std::nothrow) Match[segment.end - segment.start + 1]);
            if (segment.matches == nullptr) return false;
        }
        return true;
    }

    // Starts a finder thread per segment; without a thread from the system, this thread fills
    // the segment itself.
    void StartFinders(const uint8_t* data, uint32_t size) {
        for (unsigned index = 1; index < count_; ++index) {
            tasks_[index] = {&finders_[index - 1], data, size, &segments_[index]};
            if (!threads_[index].Start(RunFinderTask, &tasks_[index])) RunFinderTask(&tasks_[index]);
        }
    }

    void JoinFinders() {
        for (unsigned index = 1; index < count_; ++index) threads_[index].Join();
    }

    uint32_t First() const { return segments_[1].start; }

    // Codes the segments from the position the parse stands at, which is within the first
    // match length of the first of them.
    void Code(uint32_t at, TokenCoder& coder) {
        uint32_t nextSlide = kFirstSlide;
        while (nextSlide <= at) nextSlide += kWindowSize;
        const auto step = [&](Match token) {
            if (token.length >= kMinMatch) {
                coder.PutMatch(token);
                at += token.length;
            } else {
                coder.PutLiteral(at);
                ++at;
            }
            if (nextSlide <= at) {
                coder.WindowSlid();
                nextSlide += kWindowSize;
            }
        };
        for (unsigned index = 1; index < count_; ++index) {
            Segment& segment = segments_[index];
            const uint32_t parsedTo = segment.met ? segment.meeting : segment.end;
            while (at < parsedTo) {
                const Match current = segment.At(at);
                step(TakesMatch(current, segment.At(at + 1)) ? current : Match{0, 0});
            }
            if (!segment.met) continue;
            const Match* tokens = segment.Tokens();
            for (uint32_t token = 0; token < segment.tokenCount; ++token) step(tokens[token]);
        }
    }

private:
    unsigned count_ = 1;
    std::unique_ptr<Finder[]> finders_;
    std::array<Segment, kMaxThreads> segments_;
    std::array<FinderTask, kMaxThreads> tasks_;
    std::array<WorkerThread, kMaxThreads> threads_;
};

}  // namespace

// While one thread per later segment finds its matches, this thread ranks the literals, parses
// and codes the first segment through the dictionary, and then codes the rest from the segments.
EncodedStream EncodeLwStream(const uint8_t* data, uint32_t size, uint8_t* stream, uint32_t capacity,
                             const ProgressNotifier& progress) {
    const unsigned count = SegmentCount(size);
    LaterSegments later;
    const bool threaded = count > 1 && later.Allocate(size, count);
    if (threaded) later.StartFinders(data, size);
    EncodedStream encoded{LW_OK, 0, RankLiterals(data, size)};
    BitWriter writer(stream, capacity);
    TokenCoder coder(data, encoded.ranking.rankOf, writer, progress);
    Parser parser(dictionary, data, size, 0);
    CodeThroughDictionary(parser, threaded ? later.First() : size, coder);
    if (threaded) {
        later.JoinFinders();
        later.Code(parser.At(), coder);
    }
    writer.Finish();
    if (writer.Full()) return {LW_NOT_SHORTER, 0, encoded.ranking};
    progress.Send();
    encoded.streamSize = writer.Size();
    return encoded;
}

}  // namespace zorvlw
