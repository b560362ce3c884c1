#include "core/TPN_XML.h"

namespace {

// The node after pNode in a pre-order walk of pRoot's descendants; null at the end.
QDomNode nextInPreOrder(const QDomNode &pNode, const QDomNode &pRoot)
{
    if (pNode.hasChildNodes())
        return pNode.firstChild();
    for (QDomNode node = pNode; node != pRoot; node = node.parentNode()) {
        if (!node.nextSibling().isNull())
            return node.nextSibling();
    }
    return QDomNode();
}

} // namespace

QDomNode TPN_XML::RecuperaNode(const QString &pNome, const QDomNode &pNode)
{
    // Walked without recursion, so a deeply nested answer cannot exhaust the stack.
    for (QDomNode node = pNode.firstChild(); !node.isNull(); node = nextInPreOrder(node, pNode)) {
        if (node.nodeName() == pNome)
            return node;
    }
    return QDomNode();
}
