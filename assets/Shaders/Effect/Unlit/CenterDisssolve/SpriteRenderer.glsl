#include "Effect/Unlit/CenterDisssolve/UI"
