#include "LwEncoder.h"

#include "BitWriter.h"
#include "SlidingDictionary.h"
#include "zorvlw.h"

namespace zorvlw {

namespace {

SlidingDictionary dictionary;

// Walks the input one position at a time through the dictionary.
class Parser {
public:
    Parser(const uint8_t* data, uint32_t size, const ProgressNotifier& progress)
        : input_{data, size}, progress_(progress) {
        remaining_ = static_cast<int>(dictionary.Start(input_));
        ClipMatch();
    }

    bool HasInput() const { return remaining_ > 0; }

    // Moves count positions on; answers true when the window slid.
    bool Advance(int count) {
        remaining_ -= count;
        const SlidingDictionary::Slide slide = dictionary.Advance(count, input_);
        if (!slide.happened) return false;
        remaining_ += static_cast<int>(slide.loaded);
        progress_.Send();
        return true;
    }

    void ClipMatch() {
        if (dictionary.matchLength > remaining_) dictionary.matchLength = remaining_;
    }

private:
    InputCursor input_;
    const ProgressNotifier& progress_;
    int remaining_ = 0;
};

}  // namespace

EncodedStream EncodeLwStream(const uint8_t* data, uint32_t size, const std::array<uint8_t, 256>& rankOf,
                             uint8_t* stream, uint32_t capacity, const ProgressNotifier& progress) {
    BitWriter writer(stream, capacity);
    Parser parser(data, size, progress);
    while (parser.HasInput()) {
        const int pendingLength = dictionary.matchLength;
        int pendingPosition = dictionary.matchPosition;
        if (parser.Advance(1)) pendingPosition -= SlidingDictionary::kWindow;
        parser.ClipMatch();

        if (dictionary.matchLength > pendingLength || pendingLength < static_cast<int>(kMinMatch)) {
            writer.PutNumber(rankOf[dictionary.TextAt(dictionary.position - 1)]);
            continue;
        }
        // Distance counted from the byte just passed, offset past the literals.
        writer.PutNumber(static_cast<uint32_t>(dictionary.position - pendingPosition - 1) + kLiteralCount);
        writer.PutNumber(static_cast<uint32_t>(pendingLength) - kMinMatch);
        parser.Advance(pendingLength - 1);
        parser.ClipMatch();
    }
    writer.Finish();
    if (writer.Full()) return {LW_NOT_SHORTER, 0};
    progress.Send();
    return {LW_OK, writer.Size()};
}

}  // namespace zorvlw
