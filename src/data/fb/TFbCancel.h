#pragma once
// Stops, from another thread than the one using an attachment, the call that thread has under
// way on it (or its next one, when it is between two): the call raises the server's cancelled
// error and the attachment stays usable. Apart from TFbAttachment, whose other calls all belong
// to the attachment's own thread. The caller keeps the attachment alive meanwhile.

class TFbAttachment;

namespace TFbCancel {
void Raise(TFbAttachment &pAttachment);
} // namespace TFbCancel
