#pragma once
// Looking up nodes by name in XML answers received from web services.

#include <QDomNode>
#include <QString>

class TPN_XML {
public:
    TPN_XML() = delete;

    // The first node below pNode (pNode itself is not compared) whose name is exactly pNome,
    // depth first in document order; a null node when there is none.
    static QDomNode RecuperaNode(const QString &pNome, const QDomNode &pNode);
};
