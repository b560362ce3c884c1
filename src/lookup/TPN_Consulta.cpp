#include "lookup/TPN_Consulta.h"

#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"

using namespace Qt::StringLiterals;

QString TPN_Consulta::TextoTipoPrazo(int pTipo)
{
    switch (pTipo) {
    case 0:
        return u"Corrido"_s;
    case 1:
        return u"Fixo"_s;
    default:
        return QString();
    }
}

int TPN_Consulta::FaturaPrazo(bool, const QString &pWhere)
{
    TConsultaGenerica consulta;
    consulta.vDefinicao.FormCaption = u"Consulta do Prazo da Fatura"_s;
    consulta.vDefinicao.SQLSelect = u"select * from FATURA_PRAZO"_s;
    consulta.vDefinicao.SQLFiltro
        = pWhere.trimmed().isEmpty() ? u"(ID <> 0)"_s : u"(ID <> 0) and "_s + pWhere;
    consulta.vDefinicao.SQLOrdem = u"ID"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 260);
    consulta.AddColuna(u"Tipo"_s, u"TIPO"_s, 90);
    consulta.AddGetText(u"TIPO"_s, [](TField *Sender, QString &Text, bool) {
        Text = Sender->IsNull() ? QString() : TextoTipoPrazo(Sender->AsInteger());
    });
    return TConsultaGenerica::ResultadoInteiro(consulta.Execute());
}

int TPN_Consulta::FaturaPrazo(const QString &pWhere)
{
    return FaturaPrazo(true, pWhere);
}

int TPN_Consulta::TipoPagamento(const QString &pWhere, bool pAddFiltro, bool pAtivo)
{
    QString condicao = pWhere;
    if (pAtivo)
        TPN_DataBase::FiltraNro(condicao, u"STATUS"_s, 0, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    consulta.vDefinicao.FormCaption = u"Consulta do Tipo Pagamento"_s;
    consulta.vDefinicao.SQLSelect = u"select * from TIPO_PAGAMENTO"_s;
    consulta.vDefinicao.SQLFiltro = condicao;
    consulta.vDefinicao.SQLOrdem = u"ID"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, pAddFiltro ? 260 : 200);
    return TConsultaGenerica::ResultadoInteiro(consulta.Execute());
}
