#include "data/fb/TFbCancel.h"

#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbClient.h"

#include <ibase.h>

namespace TFbCancel {

void Raise(TFbAttachment &pAttachment)
{
    TFbClient::Call(
        [&](TFbStatusWrapper *pStatus) { pAttachment.Handle()->cancelOperation(pStatus, fb_cancel_raise); });
}

} // namespace TFbCancel
