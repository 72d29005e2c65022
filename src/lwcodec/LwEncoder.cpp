#include "LwEncoder.h"

#include <algorithm>
#include <atomic>
#include <bitset>
#include <memory>
#include <new>

#include "BitWriter.h"
#include "LiteralRanking.h"
#include "LwPlatform.h"
#include "SlidingDictionary.h"
#include "WorkShare.h"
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

// An end that stays where it is.
class FixedEnd {
public:
    explicit FixedEnd(uint32_t end) : end_(end) {}
    uint32_t Update(uint32_t) { return end_; }

private:
    uint32_t end_;
};

// Parses and codes until the position reaches the end, which may move at each slide of the window.
template <class Coder, class End>
void CodeThroughDictionary(Parser& parser, End& bound, Coder& coder) {
    uint32_t end = bound.Update(parser.At());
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
        if (slid) {
            coder.WindowSlid();
            end = bound.Update(parser.At());
        }
    }
}

// Large inputs are searched on up to kMaxThreads threads, when each may have at least this much.
constexpr uint32_t kMinSegment = 128 * 1024;
constexpr unsigned kMaxThreads = 4;
// The window first slides when the position reaches this, then every window.
constexpr uint32_t kFirstSlide = 2 * kWindowSize - (kWindowSize + kMaxMatch);

// A dictionary of a finder thread, on cache lines of its own: the dictionaries write their
// position and counters at every byte.
struct alignas(64) Finder {
    SlidingDictionary dictionary;
};

// A part of the input that a finder thread took from the end of what the coding thread had not
// reached. The parses that may enter the chunk (within its first match length) soon pass
// through one position, where they meet: up to it the input's match table holds the match of
// each position, from it the tokens of the one parse they have become, up to end. When they do
// not meet before end (as in a long run of one byte), the table holds the match of each
// position of the chunk.
struct Chunk {
    uint32_t start;  // a window boundary plus the warm-up
    uint32_t end;
    bool met;
    uint32_t meeting;
    Match meetingMatch;  // the match of the meeting position, whose entry holds the first token
    Match endMatch;      // the match of end, which belongs to the next chunk
    uint32_t tokenCount;
};

// Fills the chunk's part of the match table, indexed by position. The parses are followed as one
// set of positions where one of them stands (heads); a head's successor is known once the match
// length of the position after it is, so the dictionary reports at each head and after it. Once
// one head is left, the parse goes on through the dictionary alone.
void FindMatches(SlidingDictionary& dictionary, const uint8_t* data, uint32_t size, Match* table, Chunk& chunk) {
    constexpr uint32_t kHeadRing = 2 * kMaxMatch;
    std::bitset<kHeadRing> heads;
    const uint32_t start = chunk.start;
    for (uint32_t at = start; at < start + kMaxMatch; ++at) heads.set(at % kHeadRing);
    uint32_t headCount = kMaxMatch;
    uint32_t lastHead = 0;
    Parser parser(dictionary, data, size, start - kWarmUp);
    parser.Skip(kWarmUp);
    chunk.met = false;
    chunk.tokenCount = 0;
    Match current = parser.Current();
    for (uint32_t at = start;; ++at) {
        if (at > start && heads.test((at - 1) % kHeadRing)) {
            heads.reset((at - 1) % kHeadRing);
            const Match previous = table[at - 1];
            lastHead = TakesMatch(previous, current) ? at - 1 + previous.length : at;
            if (heads.test(lastHead % kHeadRing)) --headCount;
            heads.set(lastHead % kHeadRing);
        }
        if (at == chunk.end) {
            chunk.endMatch = current;
            return;
        }
        table[at] = current;
        if (headCount == 1 && lastHead == at) break;
        parser.Advance(1, heads.test(at % kHeadRing) || heads.test((at + 1) % kHeadRing));
        current = parser.Current();
    }
    chunk.met = true;
    chunk.meeting = parser.At();
    chunk.meetingMatch = current;
    TokenRecorder recorder(&table[chunk.meeting]);
    FixedEnd end(chunk.end);
    CodeThroughDictionary(parser, end, recorder);
    chunk.tokenCount = recorder.Count();
}

// The later chunks of an input, their finders and the threads that run them.
class ChunkedSearch {
public:
    // False when memory for it is lacking.
    bool Allocate(uint32_t size, unsigned finders) {
        size_ = size;
        finderCount_ = finders;
        finders_.reset(new (std::nothrow) Finder[finders]);
        table_.reset(new (std::nothrow) Match[size]);
        // Every chunk is at least half the shortest.
        chunks_.reset(new (std::nothrow) Chunk[2 * (size / kMinChunk) + 1]);
        return finders_ != nullptr && table_ != nullptr && chunks_ != nullptr;
    }

    // Starts the finder threads; a thread the system does not give leaves its share to the others.
    void Start(const uint8_t* data, WorkShare& share) {
        data_ = data;
        share_ = &share;
        for (unsigned index = 0; index < finderCount_; ++index) {
            tasks_[index] = {this, &finders_[index]};
            threads_[index].Start(RunTask, &tasks_[index]);
        }
    }

    void Join() {
        for (unsigned index = 0; index < finderCount_; ++index) threads_[index].Join();
        std::sort(&chunks_[0], &chunks_[chunkCount_.load()],
                  [](const Chunk& a, const Chunk& b) { return a.start < b.start; });
    }

    // Codes the chunks from the position the parse stands at, which is within the first match
    // length of the first of them.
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
        const Match* table = table_.get();
        for (uint32_t index = 0; index < chunkCount_.load(); ++index) {
            const Chunk& chunk = chunks_[index];
            const uint32_t parsedTo = chunk.met ? chunk.meeting : chunk.end;
            const auto matchAt = [&](uint32_t position) {
                if (position == parsedTo) return chunk.met ? chunk.meetingMatch : chunk.endMatch;
                return table[position];
            };
            while (at < parsedTo) {
                const Match current = matchAt(at);
                step(TakesMatch(current, matchAt(at + 1)) ? current : Match{0, 0});
            }
            for (uint32_t token = 0; token < chunk.tokenCount; ++token) step(table[chunk.meeting + token]);
        }
    }

private:
    struct Task {
        ChunkedSearch* search;
        Finder* finder;
    };

    static void RunTask(void* context) {
        const auto* task = static_cast<const Task*>(context);
        task->search->Find(*task->finder);
    }

    void Find(Finder& finder) {
        uint32_t start = 0;
        uint32_t end = 0;
        while (share_->Take(start, end)) {
            Chunk& chunk = chunks_[chunkCount_.fetch_add(1)];
            chunk.start = start;
            chunk.end = end;
            FindMatches(finder.dictionary, data_, size_, table_.get(), chunk);
        }
    }

    uint32_t size_ = 0;
    unsigned finderCount_ = 0;
    const uint8_t* data_ = nullptr;
    WorkShare* share_ = nullptr;
    std::unique_ptr<Finder[]> finders_;
    std::unique_ptr<Match[]> table_;
    std::unique_ptr<Chunk[]> chunks_;
    std::atomic<uint32_t> chunkCount_{0};
    std::array<Task, kMaxThreads> tasks_;
    std::array<WorkerThread, kMaxThreads> threads_;
};

// Finder threads besides this one: one per processor the process may run on, at most
// kMaxThreads in all, and only when each may have kMinSegment of the input.
unsigned FinderCount(uint32_t size) {
    const unsigned threads = UsableProcessorCount();
    unsigned count = threads < kMaxThreads ? threads : kMaxThreads;
    if (count > size / kMinSegment) count = size / kMinSegment;
    return count > 1 ? count - 1 : 0;
}

}  // namespace

// While the finder threads take chunks from the end of the input and find their matches, this
// thread ranks the literals, parses and codes from the beginning through the dictionary until it
// reaches the chunks taken, and then codes the rest from the chunks.
EncodedStream EncodeLwStream(const uint8_t* data, uint32_t size, uint8_t* stream, uint32_t capacity,
                             const ProgressNotifier& progress) {
    const unsigned finders = FinderCount(size);
    WorkShare share(size, finders);
    ChunkedSearch search;
    const bool threaded = finders > 0 && search.Allocate(size, finders);
    if (threaded) search.Start(data, share);
    EncodedStream encoded{LW_OK, 0, RankLiterals(data, size)};
    BitWriter writer(stream, capacity);
    TokenCoder coder(data, encoded.ranking.rankOf, writer, progress);
    Parser parser(dictionary, data, size, 0);
    if (threaded) {
        CodeThroughDictionary(parser, share, coder);
        share.Finish(parser.At());
        search.Join();
        search.Code(parser.At(), coder);
    } else {
        FixedEnd end(size);
        CodeThroughDictionary(parser, end, coder);
    }
    writer.Finish();
    if (writer.Full()) return {LW_NOT_SHORTER, 0, encoded.ranking};
    progress.Send();
    encoded.streamSize = writer.Size();
    return encoded;
}

}  // namespace zorvlw
