/*
 * Counts the live Nesting objects in one shared Chain. The seventeenth nested one cuts the chain,
 * and TooDeep then answers true at all levels until the outermost object is gone.
 */
#include "battle/Nesting.h"

#include <string>

#include "engine/core/Singleton.h"
#include "framework/AdvDebug.h"

namespace {

struct Chain : Singleton<Chain> {
    int Depth = 0;
    bool IsCut = false;
};

}  // namespace

Nesting::Nesting() {
    Chain& chain = Chain::Instance();
    // The depth grows even when the chain is already cut, so that the destructor's decrement
    // matches.
    if (++chain.Depth <= Limit || chain.IsCut) return;
    chain.IsCut = true;
    AdvDebug::Error("技能或Buff嵌套过深,上限:" + std::to_string(Limit));
}

Nesting::~Nesting() {
    Chain& chain = Chain::Instance();
    if (--chain.Depth == 0) chain.IsCut = false;
}

bool Nesting::TooDeep() const { return Chain::Instance().IsCut; }
