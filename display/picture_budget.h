#pragma once

#include <cstdint>
#include <memory>

namespace brelko {

// What the decoded pictures of a run may take together: the skin's pictures and the manual's pages share
// it, so a skin of huge pictures cannot take the machine's memory however few bytes its files are. No real
// skin comes near it.
inline constexpr std::int64_t kPictureBudgetBytes = std::int64_t{256} * 1024 * 1024;

// The bytes that decoded pictures hold. A picture claims its bytes before it is decoded and gives them
// back when the claim goes with its last copy; a claim may outlive the budget it came from.
class PictureBudget {
public:
    using Claim = std::shared_ptr<const void>;

    explicit PictureBudget(std::int64_t bytes = kPictureBudgetBytes);

    // A claim on `bytes`, or null when they do not fit in what is left.
    Claim claim(std::int64_t bytes);
    // The bytes claimed now.
    std::int64_t used() const { return account_->used; }

private:
    struct Account {
        std::int64_t limit = 0;
        std::int64_t used = 0;
    };
    std::shared_ptr<Account> account_;
};

// The bytes a decoded picture of that size holds, four a pixel.
std::int64_t decodedBytes(int width, int height);

} // namespace brelko
