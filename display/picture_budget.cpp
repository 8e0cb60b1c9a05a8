#include "display/picture_budget.h"

namespace brelko {

PictureBudget::PictureBudget(std::int64_t bytes) : account_(std::make_shared<Account>(Account{bytes})) {}

PictureBudget::Claim PictureBudget::claim(std::int64_t bytes) {
    if (bytes < 0 || bytes > account_->limit - account_->used) {
        return nullptr;
    }
    account_->used += bytes;
    // The claim's deleter gives the bytes back; it keeps the account alive for a claim outliving the budget.
    return Claim(static_cast<const void*>(account_.get()),
                 [account = account_, bytes](const void*) { account->used -= bytes; });
}

std::int64_t decodedBytes(int width, int height) {
    return std::int64_t{width} * height * 4;
}

} // namespace brelko
