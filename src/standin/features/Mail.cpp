/*
 * Keeps a role's letters in one list, newest first, and answers the requests to list, open, empty
 * and delete them. The Read and Taken marks set by Read and Take decide what Delete may remove.
 */
#include "standin/features/Mail.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::mail {

void Send(Role& role, const std::string& title, const std::string& content, const Amounts& attachments, int days) {
    role.Mail.insert(role.Mail.begin(), {++role.Serial, title, content, attachments, role.Now + days * Day});
}

void DropExpired(Role& role) {
    // A letter that expires exactly now goes too, so those that stay have at least 1 day to show
    // in List.
    std::erase_if(role.Mail, [&](const Letter& letter) { return letter.Expires <= role.Now; });
}

bool HasUnread(const Role& role) { return !std::ranges::all_of(role.Mail, &Letter::Read); }

Json List(Role& role, const Form&) {
    return Map(role.Mail, [&](const Letter& letter) {
        // Days are rounded up: exactly one Day left shows as 1, and a moment more shows as 2.
        return Json::Object({{"mail_id", letter.Id},
                             {"subject", letter.Title},
                             {"content", letter.Content},
                             {"is_read", int{letter.Read}},
                             {"is_get", int{letter.Taken}},
                             {"days", (letter.Expires - role.Now + Day - 1) / Day},
                             {"item_list", Describe(letter.Attachments)}});
    });
}

Json Read(Role& role, const Form& form) {
    const auto letter = std::ranges::find(role.Mail, form.Int("mail_id"), &Letter::Id);
    Require(letter != role.Mail.end(), "邮件不存在");
    letter->Read = true;
    return EmptyReply();
}

Json Take(Role& role, const Form& form) {
    // Ids that match no letter, or one already taken, are passed over without a refusal.
    const std::vector<int> ids = form.List("mail_id").AsIntList();
    Amounts attachments;
    for (Letter& letter : role.Mail) {
        if (letter.Taken || !Contains(ids, letter.Id)) continue;
        // A letter that carries nothing is taken once it has been opened, as its own button does after reading it;
        // taking all must not pass off an unopened one as read.
        if (letter.Attachments.empty() && !letter.Read) continue;
        letter.Taken = letter.Read = true;
        Append(attachments, letter.Attachments);
    }
    return ItemsReply(Grant(role, attachments));
}

// Sweeps the whole mailbox, whatever the form names. A letter that still holds attachments stays
// even when it has been read.
Json Delete(Role& role, const Form& form) {
    std::erase_if(role.Mail,
                  [](const Letter& letter) { return letter.Taken || (letter.Read && letter.Attachments.empty()); });
    return List(role, form);
}

}  // namespace standin::mail
