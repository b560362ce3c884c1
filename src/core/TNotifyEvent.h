#pragma once
// The original's plain event handler: the object that raised the event. An empty handler
// means none is assigned.

#include <functional>

class QObject;

using TNotifyEvent = std::function<void(QObject *Sender)>;
