#include "lookup/TConsultaMemoria.h"

#include "access/TOtr_Consulta.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "lookup/TCns_ConsultaGenerica.h"

using namespace Qt::StringLiterals;

namespace {

const QString kMarcadorOutrosFiltros = u"#OUTROS_FILTROS"_s;
const QString kLimparEstoque = u"delete from ESTOQUE_TEMP"_s;

} // namespace

TConsultaMemoria::TConsultaMemoria(const TConsultaDef &pDefinicao)
    : FSecao(TOtr_Consulta::SecaoConsulta(pDefinicao.SQLSelect, pDefinicao.FormCaption))
    , FChaveIndice(TOtr_Consulta::ChaveIndiceFiltro(
          TOtr_Consulta::ChaveConsulta(pDefinicao.SQLSelect, pDefinicao.FormCaption)))
{
}

int TConsultaMemoria::Inteiro(const QString &pSecao, const QString &pChave, int pPadrao)
{
    bool numero = false;
    const int valor
        = TOtr_Consulta::GetIniStr(pSecao, pChave, QString::number(pPadrao)).trimmed().toInt(&numero);
    return numero ? valor : pPadrao;
}

int TConsultaMemoria::IndiceFiltro(int pQuantidade) const
{
    const int indice = Inteiro(FSecao, FChaveIndice, 0);
    return indice >= 0 && indice < pQuantidade ? indice : 0;
}

QString TConsultaMemoria::Valor(const TConsultaFiltro &pFiltro) const
{
    return TOtr_Consulta::GetIniStr(FSecao, pFiltro.Field, QString());
}

int TConsultaMemoria::Comparacao(const TConsultaFiltro &pFiltro) const
{
    return qMax(0, Inteiro(FSecao, TOtr_Consulta::ChaveTipoFiltro(pFiltro.Field), 0));
}

void TConsultaMemoria::Salvar(int pIndice, const TConsultaFiltro *pFiltro, const TValorFiltro &pValor,
    bool pLembrarValores, bool pNumeroDecimal) const
{
    TOtr_Consulta::SetIniStr(FSecao, FChaveIndice, QString::number(pIndice));
    if (!pFiltro)
        return;
    switch (pFiltro->TipoFiltro) {
    case TFiltroTipo::TpFltr_Texto:
        TOtr_Consulta::SetIniStr(
            FSecao, TOtr_Consulta::ChaveTipoFiltro(pFiltro->Field), QString::number(pValor.Comparacao));
        break;
    case TFiltroTipo::TpFltr_Numero:
        if (!pNumeroDecimal)
            break;
        [[fallthrough]];
    case TFiltroTipo::TpFltr_Inteiro:
        if (pLembrarValores)
            TOtr_Consulta::SetIniStr(FSecao, pFiltro->Field, pValor.Numero);
        break;
    case TFiltroTipo::TpFltr_TextoComposto:
        if (pLembrarValores)
            TOtr_Consulta::SetIniStr(FSecao, pFiltro->Field, pValor.Texto);
        break;
    default:
        break;
    }
}

QString TConsultaBuscaTouch::Preparar(IConsultaGenerica &pConsulta, const TConsultaDef &pDefinicao,
    const TCondicaoConsulta &pCondicao, const TRegrasCondicao &pRegras)
{
    IConsultaGenerica::TSelectSeparado separado
        = IConsultaGenerica::SepararExecutarAntes(pDefinicao.SQLSelect);
    if (!separado.ExecutarAntes.isEmpty()) {
        TAbsTransaction *transacao = pConsulta.ConsultaTransaction();
        transacao->AbsDataBase()->ExecuteSQL(transacao, kLimparEstoque, {});
        const QString estoque = TPN_DataBase::QuotedStr(pCondicao.FiltroEstoque);
        separado.ExecutarAntes.replace(kMarcadorOutrosFiltros, estoque);
        separado.Select.replace(kMarcadorOutrosFiltros, estoque);
    }
    TConsultaDef definicao = pDefinicao;
    definicao.SQLSelect = separado.Select;
    const QString sql = TConsultaCondicao::MontarSQL(definicao, pCondicao.Filtro, pRegras);
    pConsulta.SetSQL(sql);
    pConsulta.SetFiltro(pCondicao.Filtro);
    pConsulta.SetExecutarAntes(separado.ExecutarAntes);
    return sql;
}
