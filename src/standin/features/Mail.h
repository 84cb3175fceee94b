/*
 * Declares how letters enter and leave a role's mailbox, and the request handlers, which take a
 * form and answer with Json.
 */
#pragma once

#include "standin/rules/Form.h"
#include "standin/rules/Role.h"

/// The mailbox.
namespace standin::mail {

void Send(Role& role, const std::string& title, const std::string& content, const Amounts& attachments, int days = 7);
void DropExpired(Role& role);
bool HasUnread(const Role& role);

Json List(Role& role, const Form& form);
Json Read(Role& role, const Form& form);
Json Take(Role& role, const Form& form);
Json Delete(Role& role, const Form& form);

}  // namespace standin::mail
