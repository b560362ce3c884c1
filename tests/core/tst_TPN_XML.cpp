#include "core/TPN_XML.h"

#include <QDomDocument>
#include <gtest/gtest.h>

namespace {

QDomDocument Parse(const QString &pXml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(pXml));
    return document;
}

// Which node was found: its name and the "n" attribute that tells equal names apart.
QString Found(const QString &pXml, const QString &pNome)
{
    const QDomDocument document = Parse(pXml);
    const QDomNode node = TPN_XML::RecuperaNode(pNome, document.documentElement());
    if (node.isNull())
        return QStringLiteral("<none>");
    return node.nodeName() + QLatin1Char('#') + node.toElement().attribute(QStringLiteral("n"));
}

} // namespace

TEST(TPN_XML, RecuperaNodeSearchesDepthFirstInDocumentOrder)
{
    const struct {
        const char *xml;
        const char *nome;
        const char *expected;
    } cases[] = {
        { "<r><a n='1'/><b n='2'/></r>", "b", "b#2" },
        // No child has the name, a grandchild does.
        { "<r><a><b n='g'/></a><c/></r>", "b", "b#g" },
        // The first child's subtree is searched before the next sibling.
        { "<r><a><x><b n='deep'/></x></a><b n='shallow'/></r>", "b", "b#deep" },
        { "<r><b n='first'/><a><b n='later'/></a></r>", "b", "b#first" },
        // A match's own descendants are not preferred over it.
        { "<r><b n='outer'><b n='inner'/></b></r>", "b", "b#outer" },
        // Names are compared exactly, prefixes included.
        { "<r xmlns:ns1='urn:x'><ns1:codigo n='p'/><codigo n='plain'/></r>", "codigo", "codigo#plain" },
        { "<r xmlns:ns1='urn:x'><codigo n='plain'/><ns1:codigo n='p'/></r>", "ns1:codigo", "ns1:codigo#p" },
        { "<r><Codigo n='1'/></r>", "codigo", "<none>" },
        { "<r><a><b/></a></r>", "z", "<none>" },
        // The starting node itself is not compared.
        { "<r><a/></r>", "r", "<none>" },
        { "<r/>", "r", "<none>" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Found(c.xml, c.nome), QString::fromUtf8(c.expected)) << c.xml << " / " << c.nome;
}

TEST(TPN_XML, RecuperaNodeStaysBelowTheStartingNode)
{
    const QDomDocument document = Parse("<r><a><x/></a><b n='sibling'/></r>");
    const QDomNode a = document.documentElement().firstChild();
    EXPECT_TRUE(TPN_XML::RecuperaNode("b", a).isNull());
    EXPECT_EQ(TPN_XML::RecuperaNode("x", a).nodeName(), "x");
}

TEST(TPN_XML, RecuperaNodeSeesTextNodesByTheirNodeName)
{
    const QDomDocument document = Parse("<r><a>texto</a></r>");
    const QDomNode text = TPN_XML::RecuperaNode("#text", document.documentElement());
    ASSERT_FALSE(text.isNull());
    EXPECT_EQ(text.nodeValue(), "texto");
}

TEST(TPN_XML, RecuperaNodeOfANullNodeIsNull)
{
    EXPECT_TRUE(TPN_XML::RecuperaNode("a", QDomNode()).isNull());
}
