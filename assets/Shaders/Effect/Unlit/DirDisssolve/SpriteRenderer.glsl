#include "Effect/Unlit/DirDisssolve/UI"
