#pragma once

#include <string>

#include "data/items/BagItem.h"

struct MailData {
    int Id = 0;
    std::string Title;
    std::string Content;
    bool IsRead = false;
    bool IsGet = false;  ///< the attachments were claimed
    int Days = 0;        ///< until it expires
    BagItemList RewardItemList;
};
