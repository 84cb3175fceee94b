#include "Effect/Unlit/ScanLineLight/UI"
