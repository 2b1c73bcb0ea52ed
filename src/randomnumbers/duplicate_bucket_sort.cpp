#include "randomnumbers/duplicate_bucket_sort.h"

namespace tolvane::randomnumbers {

const char* const bucketOverflowMessage =
    "The numbers drawn crowd one part of the range beyond what the program can order.  Change "
    "the seed or the range and run again.";

DuplicateBucketSort::DuplicateBucketSort(std::int32_t rangeLow, double frameSize,
                                         int bucketCapacity)
    : rangeLow_(rangeLow), frameSize_(frameSize), capacity_(bucketCapacity),
      slots_(static_cast<std::size_t>(bucketCount + 1) * static_cast<std::size_t>(bucketCapacity)) {
}

int DuplicateBucketSort::bucketOf(double offset) const {
    for (int k = 1; k < bucketCount; ++k) {
        if (static_cast<double>(k) / bucketCount * frameSize_ >= offset) {
            return k;
        }
    }
    return bucketCount;
}

std::optional<std::string>
DuplicateBucketSort::draw(WichmannHillGenerator& generator, int count,
                          const std::function<void(SelectedNumber)>& onAccepted) {
    if (static_cast<double>(selectionCounter_) + count > frameSize_) {
        // More numbers than the range holds would never end; the run refuses this earlier.
        return "The frame size is less than the number of requested random values.  Re-enter "
               "the quantities of random numbers to be generated.";
    }
    for (int i = 0; i < count; ++i) {
        for (;;) {
            const std::int32_t value = generator.nextWholeNumber(rangeLow_, frameSize_);
            const double offset = static_cast<double>(value) - rangeLow_ + 1.0;
            const int k = bucketOf(offset);
            SelectedNumber* entries = bucket(k);
            int& held = counts_[k];
            int place = held;
            bool repeat = false;
            for (int p = 0; p < held; ++p) {
                if (value < entries[p].value) {
                    place = p;
                    break;
                }
                if (value == entries[p].value) {
                    repeat = true;
                    break;
                }
            }
            if (repeat) {
                continue; // a fresh candidate for the same order of selection
            }
            if (held == capacity_) {
                return bucketOverflowMessage;
            }
            for (int q = held; q > place; --q) {
                entries[q] = entries[q - 1];
            }
            ++selectionCounter_;
            entries[place] = SelectedNumber{selectionCounter_, value};
            ++held;
            sum_ += value;
            if (onAccepted) {
                onAccepted(entries[place]);
            }
            break;
        }
    }
    return std::nullopt;
}

void DuplicateBucketSort::walk(const std::function<void(SelectedNumber)>& visit) const {
    for (int k = 1; k <= bucketCount; ++k) {
        for (int p = 0; p < counts_[k]; ++p) {
            visit(bucket(k)[p]);
        }
    }
}

} // namespace tolvane::randomnumbers
