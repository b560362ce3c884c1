#include "lookup/TTipoCadastroSimplificadoInitialization.h"

#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"

using namespace Qt::StringLiterals;

std::array<TSimplificadoTipoLkp, kCadSimpTipoLkpQuantidade> SimplificadoTipoLkp;

const QString TTipoCadastroSimplificadoInitialization::kTipo = u"Tipo"_s;
const QString TTipoCadastroSimplificadoInitialization::kMestreDetalhe = u"MestreDetalhe"_s;

namespace {

using TConsulta = bPN_ConsultaRelatorioDinamico::TPN_Consulta;

TSimplificadoTipoLkp Entrada(const QString &pTabela, const QString &pGerador, const QString &pModulo,
    const QString &pNomeCampo = u"DESCRICAO"_s, const QString &pSelect = QString())
{
    return { pTabela, pGerador, u"ID"_s,
        pSelect.isEmpty() ? u"select * from "_s + pTabela + u" where ID = :ID"_s : pSelect, pModulo,
        pNomeCampo, QString(), {}, {} };
}

TSimplificadoTipoLkp ComValor(TSimplificadoTipoLkp pEntrada, const QString &pTipoConsulta,
    const QString &pCampo, TabsGetFieldValor pValor)
{
    pEntrada.TipoConsulta = pTipoConsulta;
    pEntrada.GetFieldName = [pCampo] { return pCampo; };
    pEntrada.GetFieldValor = std::move(pValor);
    return pEntrada;
}

TabsGetFieldValor Constante(int pValor)
{
    return [pValor] { return Variant(pValor); };
}

TSimplificadoTipoLkp Operacao(TabsGetFieldValor pValor)
{
    return ComValor(Entrada(u"OPERACAO"_s, u"GEN_OPERACAO_ID"_s, u"TfCad_OperacaoFinanceira"_s),
        TTipoCadastroSimplificadoInitialization::kTipo, u"TIPO"_s, std::move(pValor));
}

} // namespace

void TTipoCadastroSimplificadoInitialization::INICIALIZAR()
{
    SimplificadoTipoLkp = {
        Entrada(u"CADASTRO_RAMO_ATIVIDADE"_s, u"GEN_CADASTRO_RAMO_ATIVIDADE"_s, u"TfCad_Ramo_Atividade"_s),
        Entrada(u"REGIAO"_s, u"GEN_REGIAO"_s, u"TfCad_Regiao"_s),
        ComValor(Entrada(u"CADASTRO_GRUPO"_s, u"GEN_CADASTRO_GRUPO"_s, u"TfCad_EmpresasGrupo"_s), kTipo,
            u"STATUS"_s, Constante(1)),
        Entrada(u"CADASTRO_FUNCAO"_s, u"GEN_CADASTRO_FUNCAO"_s, u"TfCad_Funcao"_s),
        Entrada(u"CADASTRO_ESCOLA"_s, u"GEN_CADASTRO_ESCOLA"_s, u"TfCad_Escola"_s),
        Entrada(u"LISTA_ESCOLAR_SERIE"_s, u"GEN_LISTA_ESCOLAR_SERIE"_s, u"TfCad_Serie"_s, u"DESCRICAO"_s,
            u"select * from LISTA_ESCOLAR_SERIE  where ID = :ID"_s),
        ComValor(Entrada(u"PRODUTO_SUBGRUPO"_s, u"GEN_PRODUTO_SUBGRUPO_ID"_s, u"TfCad_ProdutoGrupoSubGrupo"_s,
                     u"DESCRICAO"_s,
                     u"select * from PRODUTO_SUBGRUPO where FK_PRODUTO_GRUPO = :FK_PRODUTO_GRUPO"_s),
            kMestreDetalhe, u"FK_PRODUTO_GRUPO"_s, [] { return Variant(TConsulta::ProdutoGrupo()); }),
        ComValor(Entrada(u"CAD_CONTAS_ITEM"_s, u"GEN_CAD_CONTAS_ITEM"_s, u"TfCad_CentroCusto"_s, u"NOME"_s,
                     u"select\r  CadCtaIt.*\rfrom CAD_CONTAS_ITEM CadCtaIt\r"
                     u"where CadCtaIt.FK_CAD_CONTAS = :CAD_CONTAS_ID\rOrder By CadCtaIt.CODIGO"_s),
            kMestreDetalhe, u"FK_CAD_CONTAS"_s,
            [] { return Variant(TConsulta::CadContas(TCad_CadContasTipo::CadCta_CentroCusto, QString())); }),
        Operacao([] { return Variant(int(TfOtr_ConsultaTipo::OperacaoFinanceira())); }),
        Operacao(Constante(1)),
        Operacao(Constante(0)),
        ComValor(Entrada(u"TIPO_PAGAMENTO"_s, u"GEN_TIPO_PAGTO_ID"_s, u"TfCad_TipoPagamento"_s), kTipo,
            u"TIPO"_s, [] { return Variant(int(TfOtr_ConsultaTipo::TipoPagamento())); }),
        ComValor(Entrada(u"PEDIDO_SITUACAO"_s, u"GEN_PEDIDO_SITUACAO"_s, u"TfCad_PedidoSituacao"_s), kTipo,
            u"TIPO_PEDIDO"_s, Constante(0)),
        Entrada(u"PRODUTO_FISCAL_GRUPO"_s, u"GEN_PRODUTO_FISCAL_GRUPO"_s, u"TfCad_ProdutoFiscalGrupo"_s),
    };
}
