#include "data/TCacheTBase.h"

void TCacheTBase::Clear() { }
