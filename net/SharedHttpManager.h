#pragma once
// The process-wide HTTP manager that every networked-engraver driver sends through. The first
// call creates it with its parent; later calls return it and ignore their argument. It is null
// once its parent has deleted it.
class HttpManager;
class QObject;

HttpManager* sharedHttpManager(QObject* parent);
