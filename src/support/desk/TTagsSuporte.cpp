#include "support/desk/TTagsSuporte.h"

#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace TTagsSuporte {

namespace {

void Consultar(TMultiSelect &pChips, bool pSomenteAtivas)
{
    const int tag = TPN_ConsultaEspecifica::Tag(QString());
    if (tag != 0)
        Adicionar(pChips, QString::number(tag), pSomenteAtivas);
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

bool Adicionar(TMultiSelect &pChips, const QString &pValor, bool pSomenteAtivas)
{
    bool numero = false;
    const int chave = pValor.trimmed().toInt(&numero);
    if (!numero || chave == 0)
        return false;
    const Variant descricao = TBaseDadosPadrao::BD()->GetLookup(Variant(chave), u"ID"_s, u"SUPORTE_TAG"_s,
        u"DESCRICAO"_s, pSomenteAtivas ? u"STATUS = 0"_s : QString(), nullptr, false);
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

void Ligar(TMultiSelect &pChips, QObject *pContexto, bool pSomenteAtivas)
{
    QPointer<TMultiSelect> chips = &pChips;
    pChips.edtOnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    pChips.edtOnKeyDown = [chips, pContexto, pSomenteAtivas](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (!chips)
            return;
        if (Key == TPNTeclado::VK_RETURN) {
            Key = 0;
            ExecutarProtegido(
                pContexto, [chips, pSomenteAtivas] { Adicionar(*chips, chips->EditText(), pSomenteAtivas); });
        } else if (Key == TPNTeclado::VK_F5) {
            Key = 0;
            ExecutarProtegido(pContexto, [chips, pSomenteAtivas] { Consultar(*chips, pSomenteAtivas); });
        }
    };
    pChips.OnClickButton = [chips, pContexto, pSomenteAtivas](QObject *) {
        if (chips)
            ExecutarProtegido(pContexto, [chips, pSomenteAtivas] { Consultar(*chips, pSomenteAtivas); });
    };
}

} // namespace TTagsSuporte
