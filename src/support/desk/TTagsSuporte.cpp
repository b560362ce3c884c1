#include "support/desk/TTagsSuporte.h"

#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "platform/widgets/TPNTeclado.h"
#include "ui/vcl/grids/TMultiSelect.h"
#include "ui/vcl/toolkit/TPN_Interface.h"
#include "ui/vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace TTagsSuporte {

namespace {

void Consultar(TMultiSelect &pChips)
{
    const int tag = TPN_ConsultaEspecifica::Tag(QString());
    if (tag != 0)
        Adicionar(pChips, QString::number(tag));
}

} // namespace

void Carregar(TMultiSelect &pChips, const QString &pTag)
{
    pChips.Clear();
    QString chaves = pTag;
    if (chaves.endsWith(u'|'))
        chaves.chop(1);
    if (chaves.isEmpty())
        return;
    for (const QString &chave : chaves.split(u'|'))
        Adicionar(pChips, chave);
}

bool Adicionar(TMultiSelect &pChips, const QString &pValor)
{
    bool numero = false;
    const int chave = pValor.trimmed().toInt(&numero);
    if (!numero || chave == 0)
        return false;
    const Variant descricao = TBaseDadosPadrao::BD()->GetLookup(
        Variant(chave), u"ID"_s, u"SUPORTE_TAG"_s, u"DESCRICAO"_s, u"STATUS = 0"_s, nullptr, false);
    if (descricao.IsNullOrEmpty() || descricao.AsString().isEmpty())
        return false;
    const int antes = pChips.Count();
    pChips.Add(descricao.AsString(), Variant(chave));
    pChips.SetEditText(QString());
    return pChips.Count() > antes;
}

QString Texto(const TMultiSelect &pChips)
{
    QString texto;
    for (int i = 0; i < pChips.Count(); ++i)
        texto += pChips.RetornaListaKeyItem(i).AsString() + u'|';
    return texto;
}

void Ligar(TMultiSelect &pChips, QObject *pContexto)
{
    QPointer<TMultiSelect> chips = &pChips;
    pChips.edtOnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    pChips.edtOnKeyDown = [chips, pContexto](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (!chips)
            return;
        if (Key == TPNTeclado::VK_RETURN) {
            Key = 0;
            ExecutarProtegido(pContexto, [chips] { Adicionar(*chips, chips->EditText()); });
        } else if (Key == TPNTeclado::VK_F5) {
            Key = 0;
            ExecutarProtegido(pContexto, [chips] { Consultar(*chips); });
        }
    };
    pChips.OnClickButton = [chips, pContexto](QObject *) {
        if (chips)
            ExecutarProtegido(pContexto, [chips] { Consultar(*chips); });
    };
}

} // namespace TTagsSuporte
