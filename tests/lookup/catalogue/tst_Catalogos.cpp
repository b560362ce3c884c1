#include "tst_CatalogoHelpers.h"

#include "core/TExceptions.h"
#include "core/TTipoComum.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using TestCatalogo::TCaptura;
using TestCatalogo::TVista;

namespace {

using TChamada = std::function<void()>;

// Runs pChamada with a capture installed and gives what it built.
TVista Construir(const TChamada &pChamada)
{
    TCaptura captura;
    pChamada();
    EXPECT_EQ(captura.Vistas.size(), 1);
    return captura.Vistas.value(0);
}

struct TCasoCondicao {
    const char *Nome;
    TChamada Chamada;
    QString Condicao;
};

TEST(Catalogos, ConditionsOfThePartyAccountFiscalAndTeamLookups)
{
    using C = TPN_ConsultaComum;
    using S = TPN_Consulta;
    using E = TPN_ConsultaEspecifica;
    const QList<TCasoCondicao> casos {
        { "common Cliente", [] { C::Cliente(); }, u"((Cad.CHK_CLIENTE = 'S')) and (Cad.STATUS = 1)"_s },
        { "Cadastro all statuses",
            [] { C::Cadastro(u"T"_s, QString(), true, false, true, nullptr, true, false); }, QString() },
        { "Cadastro inactive",
            [] { C::Cadastro(u"T"_s, u"Cad.ID > 10"_s, true, false, false, nullptr, false, false); },
            u"Cad.ID > 10 and (Cad.STATUS = 2)"_s },
        { "Cadastro two kinds",
            [] {
                C::Cadastro(u"T"_s, TCadastroTipos { CadTp_Cliente, CadTp_Empresa });
            },
            u"((Cad.CHK_EMPRESA = 'S') or  (Cad.CHK_CLIENTE = 'S')) and (Cad.STATUS = 1)"_s },
        { "Vendedor any kind", [] { C::Vendedor(TVendedorTipo(255), 0); },
            u"((Cad.CHK_VENDEDOR = 'S')) and (Cad.STATUS = 1)"_s },
        { "Vendedor external of company 5", [] { C::Vendedor(TVendedorTipo::VendTp_Externo, 5); },
            u"((Cad.CHK_VENDEDOR = 'S')) and ((TIPO_VENDEDOR = 1) and ((FK_EMPRESA is null or FK_Empresa = "
            u"5))) "
            u"and (Cad.STATUS = 1)"_s },
        { "ContaCorrente plain", [] { C::ContaCorrente(0, {}, false, false, false); }, u"CC.STATUS =0"_s },
        { "ContaCorrente bank and cheque of company 3",
            [] {
                C::ContaCorrente(3, { CCTp_Cheque, CCTp_Banco }, false, false, false);
            },
            u"CC.STATUS =0 and ((TIPO_CONTA = 0) or  (TIPO_CONTA = 2)) and ((FK_EMPRESA = 3) or (FK_EMPRESA Is Null))"_s },
        { "ContaCorrente active cash with Pix", [] { C::ContaCorrente(0, { CCTp_Caixa }, true, true, true); },
            u"CC.STATUS =0 and ((TIPO_CONTA = 1) and (STATUS = 0)) and ((exists(select p.id from "
            u"SYS_CONFIG_PIX p "
            u"where p.fk_conta_corrente = CC.ID AND P.UTILIZA_PIX_COBRANCA = 'S' AND P.status = 0)))"_s },
        { "ClassificacaoFiscal", [] { C::ClassificacaoFiscal(QString()); },
            u" (ClsFsc.status = 0)  and (char_length(classificacao) = 8)"_s },
        { "ClassificacaoFiscalResultClass revoked",
            [] { C::ClassificacaoFiscalResultClass(TNCM_Status_Revogado); },
            u"(char_length(ClsFsc.CLASSIFICACAO) = 8) and ( ClsFsc.STATUS = 1 )"_s },
        { "Empresa empty", [] { S::Empresa(QString()); }, u"(Cad.CHK_EMPRESA = 'S') and (Cad.STATUS = 1)"_s },
        { "Empresa with pWhere", [] { S::Empresa(u"Cad.ID = 1"_s); },
            u"Cad.ID = 1 and (Cad.CHK_EMPRESA = 'S') and (Cad.STATUS = 1)"_s },
        { "Fornecedor inactive", [] { S::Fornecedor(QString(), false); },
            u"(Cad.CHK_FORNECEDOR = 'S') and (Cad.Status = 2) and (Cad.STATUS = 2)"_s },
        { "ClientePorContabilista 0", [] { S::ClientePorContabilista(0); }, u"(Cad.STATUS = 1)"_s },
        { "Funcionario empty", [] { S::Funcionario(QString()); },
            u"(CHK_FUNCIONARIO = 'S') and (Cad.STATUS = 1)"_s },
        { "Funcionario with an or", [] { S::Funcionario(u"Cad.ID = 1 or Cad.ID = 2"_s); },
            u"(Cad.ID = 1 or Cad.ID = 2) and (CHK_FUNCIONARIO = 'S') and (Cad.STATUS = 1)"_s },
        { "Tecnico empty", [] { S::Tecnico(QString()); },
            u"((CHK_TECNICO = 'S')) and (CHK_FUNCIONARIO = 'S') and (Cad.STATUS = 1)"_s },
        { "Equipe alone", [] { E::Equipe(0, QString()); }, u"STATUS = 0"_s },
        { "Equipe of user 7", [] { E::Equipe(7, u"PE.ID > 1"_s); },
            u"STATUS = 0 and PE.ID > 1 and Exists(Select PEU.ID from PROG_EQUIPE_USUARIO PEU where "
            u"PEU.FK_EQUIPE = "
            u"PE.ID and PEU.FK_USUARIO = 7)"_s },
        { "VeiculoReboque", [] { S::VeiculoReboque(u"ID > 0"_s); },
            u"(ID > 0) and (TIPO_VEICULO = 1) and (STATUS = 0)"_s },
        { "Veiculo keeps blanks as a condition", [] { S::Veiculo(u" "_s); }, u"  and STATUS = 0"_s },
        { "ContaMatera", [] { E::ContaMatera(u"mc.ID = 3"_s); }, u"(mc.ID = 3) and (mc.STATUS = 1)"_s },
        { "ContaMatera alone", [] { E::ContaMatera(u"  "_s); }, u"(mc.STATUS = 1)"_s },
        { "DataCenter applies its condition", [] { E::DataCenter(u"ID = 2"_s); }, u"ID = 2"_s },
        { "ContaComissao payable", [] { E::ContaComissao(CtaOr_CtaPagar, QString()); },
            u"(CT.ORIGEM = 1)"_s },
        { "Tag", [] { E::Tag(u"ID > 3"_s); }, u"STATUS =0 and ID > 3"_s },
        { "ProdutoCodigoBarraSemPreco", [] { C::ProdutoCodigoBarraSemPreco(u"Pr.ID = 1"_s); },
            u"(Pr.ID = 1) and (CB.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0) and (PR.TIPO <> 1)"_s },
        { "ProdutoCodigoBarraSemPrecoPorFornecedor",
            [] { C::ProdutoCodigoBarraSemPrecoPorFornecedor(u" 42 "_s); },
            u"(PF.FK_FORNECEDOR = 42) and (Pr.STATUS = 0)"_s },
        { "ReplicadorCentral", [] { E::ReplicadorCentral(u"15"_s); },
            u" exists(select first 1 id from replicador_satelite where fk_cadastro = 15 and rc.id = "
            u"fk_replicador_central)  "_s },
        { "ClassificacaoFiscalSemSimilarNasc", [] { C::ClassificacaoFiscalSemSimilarNasc(9, u"ID > 1"_s); },
            u"(FK_CLASSIFICACAO =9) and ID > 1"_s },
    };
    for (const TCasoCondicao &caso : casos)
        EXPECT_EQ(Construir(caso.Chamada).Definicao.SQLFiltro.toStdString(), caso.Condicao.toStdString())
            << caso.Nome;
}

TEST(Catalogos, KeysGivenAsTextMustBeWholeNumbers)
{
    TCaptura captura;
    EXPECT_THROW(TPN_ConsultaEspecifica::ReplicadorCentral(u"15 or 1=1"_s), TExceptionValidacao);
    EXPECT_THROW(TPN_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(u"3)"_s), TExceptionValidacao);
    EXPECT_TRUE(captura.Vistas.isEmpty());
    TPN_ConsultaEspecifica::ReplicadorCentral(u"  "_s);
    EXPECT_TRUE(captura.Ultima().Definicao.SQLFiltro.isEmpty());
}

struct TCasoTitulo {
    TChamada Chamada;
    QString Titulo;
};

TEST(Catalogos, BlankTitlesGiveTheDefaultAndAnyOtherIsKeptExactly)
{
    using C = TPN_ConsultaComum;
    using E = TPN_ConsultaEspecifica;
    const QList<TCasoTitulo> casos {
        { [] { C::HistoricoLotePreco(QString(), u"   "_s); }, u"Histórico de Atualização em Lote"_s },
        { [] { C::HistoricoLotePrecoTabelas(QString(), QString()); }, u"Histórico de Atualização em Lote"_s },
        { [] { C::HistoricoLotePreco(QString(), u" Preços "_s); }, u" Preços "_s },
        { [] { E::Requisicao(u" "_s); }, u"Consulta de Requisição"_s },
        { [] { E::RequisicaoTeste(QString()); }, u"Consulta de Teste de Requisição"_s },
        { [] { E::Suporte(u"  "_s); }, u"Consulta de Atendimentos"_s },
        { [] { E::Versao(QString(), u" "_s); }, u"Consulta de Versao"_s },
        { [] { E::Sistema(QString(), u"Sistemas do cliente"_s); }, u"Sistemas do cliente"_s },
        { [] { E::Projeto(QString(), QString()); }, u"Consulta de Projeto"_s },
        { [] { C::ClassificacaoFiscalSemSimilarNasc(1, QString()); },
            u"Exceções - Pressione ESC caso não se enquadre"_s },
    };
    for (const TCasoTitulo &caso : casos)
        EXPECT_EQ(Construir(caso.Chamada).Definicao.FormCaption, caso.Titulo);
}

TEST(Catalogos, ResultsOfNothingNullAndAValueAsEachMemberReturnsThem)
{
    TCaptura captura;
    for (const Variant &resposta : { Variant::Null(), Variant(), Variant(7) })
        captura.Responder(resposta);
    EXPECT_EQ(TPN_ConsultaComum::Empresa(), 0);
    EXPECT_EQ(TPN_ConsultaComum::Empresa(), 0);
    EXPECT_EQ(TPN_ConsultaComum::Empresa(), 7);

    for (const Variant &resposta : { Variant::Null(), Variant(), Variant(u"7891"_s) })
        captura.Responder(resposta);
    EXPECT_EQ(TPN_ConsultaComum::ProdutoCodigoBarraSemPreco(QString()), u"0"_s);
    EXPECT_EQ(TPN_ConsultaComum::ProdutoCodigoBarraSemPreco(QString()), QString());
    EXPECT_EQ(TPN_ConsultaComum::ProdutoCodigoBarraSemPreco(QString()), u"7891"_s);

    for (const Variant &resposta : { Variant::Null(), Variant(), Variant(u""_s) })
        captura.Responder(resposta);
    EXPECT_EQ(TPN_ConsultaComum::CadastroEMail(QString()), QString());
    EXPECT_EQ(TPN_ConsultaComum::ClassificacaoFiscalResultClass(TNCM_Status_Ativo), u"0"_s);
    EXPECT_EQ(TPN_ConsultaComum::ClassificacaoFiscalResultClass(TNCM_Status_Ativo), u"0"_s);

    for (const Variant &resposta : { Variant::Null(), Variant(), Variant::Null() })
        captura.Responder(resposta);
    EXPECT_EQ(TPN_Consulta::VendedorComLogin(0, u"NOME"_s).AsInteger(), 0);
    EXPECT_TRUE(TPN_Consulta::VendedorComLogin(0, u"NOME"_s).IsEmpty());
    EXPECT_TRUE(TPN_ConsultaComum::NotaFiscalVariant(QString(), u"ID"_s, false, true).IsNull());
    EXPECT_EQ(captura.Ultima().Definicao.FieldResult, u"ID"_s);
}

TEST(Catalogos, TheGeneralPartyLookupMarksNegativatedPartiesOnlyWhenAsked)
{
    TCaptura captura;
    TPN_Consulta::Cliente(QString(), true, false, true);
    TPN_Consulta::Cliente(QString());
    const TVista &marcada = captura.Vistas[0];
    const TVista &simples = captura.Vistas[1];
    EXPECT_TRUE(marcada.DestacarNegativado);
    EXPECT_TRUE(bool(marcada.Pintor));
    EXPECT_TRUE(marcada.Definicao.SQLSelect.startsWith(u"select (case when (select first 1 Neg.OPERACAO"_s));
    EXPECT_FALSE(simples.DestacarNegativado);
    EXPECT_FALSE(bool(simples.Pintor));
    EXPECT_EQ(simples.Definicao.SQLSelect, u"select Cad.* from CADASTRO Cad"_s);
    EXPECT_EQ(simples.Definicao.FormCaption, u"Consulta de Cliente"_s);
    EXPECT_EQ(simples.Filtros,
        (QStringList { u"Razão Social|RAZAO_SOCIAL|Cad.RAZAO_SOCIAL|0|"_s,
            u"Fantasia|FANTASIA|Cad.FANTASIA|0|"_s, u"Código|ID|Cad.ID|1|"_s,
            u"CPF|CNPJ_CPF|cad.CNPJ_CPF = '@cnpj_cpf'|7|999.999.999-99;1; "_s,
            u"CNPJ|CNPJ_CPF|cad.CNPJ_CPF = '@cnpj_cpf'|7|!AA.AAA.AAA/AAAA-AA;1; "_s }));
}

TEST(Catalogos, InvoiceLookupsShowTheModelCodeAndTheTypeColumnOnlyWhenAsked)
{
    const TVista comTipo = Construir([] { TPN_ConsultaComum::NotaFiscal(QString(), u"ID"_s, true, true); });
    const TVista semTipo = Construir([] { TPN_ConsultaComum::NotaFiscal(QString(), u"ID"_s, false, false); });
    EXPECT_TRUE(comTipo.Colunas.contains(u"Tipo|LKP_TP_DESCRICAO|80"_s));
    EXPECT_FALSE(semTipo.Colunas.contains(u"Tipo|LKP_TP_DESCRICAO|80"_s));
    EXPECT_EQ(comTipo.Textos, QStringList { u"LKP_MODELO"_s });
    EXPECT_TRUE(comTipo.ConsultaAutomatico);
    EXPECT_TRUE(Construir([] { TPN_ConsultaComum::NotaFiscalCopia(QString(), u"ID"_s); }).Textos.isEmpty());
}

struct TCasoTexto {
    TPN_Consulta::TTextoColunaTipo Tipo;
    QString Campo;
    Variant Valor;
    QString Texto;
};

TEST(Catalogos, ColumnTextsByStoredValue)
{
    using T = TPN_Consulta::TTextoColunaTipo;
    const QList<TCasoTexto> casos {
        { T::StatusPedido, u"STATUS"_s, Variant::Null(), u"INDEFINIDO"_s },
        { T::StatusPedido, u"STATUS"_s, 4, u"Faturado"_s },
        { T::StatusPedido, u"LKP_STATUS_VENDA"_s, 0, u"Digitação"_s },
        { T::StatusPedido, u"STATUS_X"_s, 4, u"4"_s },
        { T::StatusPedido, u"STATUS"_s, 9, u"9"_s },
        { T::OrigemConta, u"ORIGEM"_s, Variant::Null(), u"Conta a Receber"_s },
        { T::OrigemConta, u"ORIGEM"_s, 1, u"Conta a Pagar"_s },
        { T::OperacaoConversao, u"LKP_OPERACAO"_s, Variant::Null(), u""_s },
        { T::OperacaoConversao, u"LKP_OPERACAO"_s, 1, u"*"_s },
        { T::ModeloEquipamento, u"MODELO"_s, 12, u"Sat-Care"_s },
        { T::TipoTaxa, u"TX_TIPO"_s, Variant::Null(), u"INDEFINIDO"_s },
        { T::TipoEntrega, u"TIPO"_s, 3, u"Transportadora"_s },
        { T::TipoOperacao, u"TIPO"_s, 1, u"Crédito"_s },
    };
    for (const TCasoTexto &caso : casos) {
        const QString texto = caso.Valor.IsNullOrEmpty() ? QString() : caso.Valor.AsString();
        EXPECT_EQ(TPN_Consulta::TextoColuna(caso.Tipo, caso.Campo, caso.Valor, texto), caso.Texto)
            << caso.Campo.toStdString();
    }
    EXPECT_EQ(TCatalogoPadrao::TextoModeloDocFiscal(24, u"24"_s), u"55"_s);
    EXPECT_EQ(TCatalogoPadrao::TextoModeloDocFiscal(0, u"0"_s), u"01"_s);
    EXPECT_EQ(TCatalogoPadrao::TextoModeloDocFiscal(35, u"35"_s), u"62"_s);
    EXPECT_EQ(TCatalogoPadrao::TextoModeloDocFiscal(Variant::Null(), QString()), u"INDEFINIDO"_s);
    EXPECT_EQ(TCatalogoPadrao::TextoModeloDocFiscal(36, u"36"_s), u"36"_s);
}

struct TCasoCores {
    TSysTheme Tema;
    QString Valor;
    bool Selecionada;
    QColor Fundo;
};

class Pintores : public ::testing::Test {
protected:
    void SetUp() override
    {
        FAntes = CoresSistema();
        CoresSistema().CorFundo = 0x332211; // red 0x11, green 0x22, blue 0x33
        CoresSistema().CorReadOnly = 0x665544;
    }
    void TearDown() override { CoresSistema() = FAntes; }

    static void Conferir(const QList<TCasoCores> &pCasos, const TCatalogoPadrao::TCoresPorValor &pCores)
    {
        for (const TCasoCores &caso : pCasos) {
            CoresSistema().Tipo = caso.Tema;
            const TCatalogoPadrao::TCoresCelula cores = pCores(caso.Valor, caso.Selecionada);
            EXPECT_EQ(cores.Fundo, caso.Fundo) << caso.Valor.toStdString() << ' ' << caso.Selecionada;
            EXPECT_EQ(cores.Fonte, QColor(Qt::black));
        }
    }

    const QColor Fundo { 0x11, 0x22, 0x33 };
    const QColor SoLeitura { 0x44, 0x55, 0x66 };
    TCoresSistema FAntes;
};

TEST_F(Pintores, NegativatedProductPrincipalAndMediatorRows)
{
    const TSysTheme padrao = TSysTheme::TSysTheme_Padrao;
    const TSysTheme dashboard = TSysTheme::TSysTheme_Dashboard2;
    const QColor branco(Qt::white);
    Conferir(
        { { padrao, u"S"_s, false, QColor(255, 149, 149) }, { padrao, u"S"_s, true, QColor(255, 149, 149) },
            { padrao, u"N"_s, false, branco }, { padrao, u"N"_s, true, Fundo } },
        &TCatalogoPadrao::CoresNegativado);
    Conferir({ { padrao, u"Sim"_s, true, QColor(255, 149, 9) }, { padrao, u"Não"_s, false, branco },
                 { padrao, u"Não"_s, true, Fundo }, { dashboard, u"Não"_s, false, Fundo },
                 { dashboard, u"Não"_s, true, SoLeitura } },
        &TCatalogoPadrao::CoresProdutoPrincipal);
    Conferir({ { padrao, u"S"_s, false, QColor(255, 149, 149) }, { padrao, u"N"_s, false, branco },
                 { dashboard, u"N"_s, true, Fundo } },
        &TCatalogoPadrao::CoresMediator);
    EXPECT_TRUE(TCatalogoPadrao::CoresMediator(u"N"_s, true).Negrito);
    EXPECT_FALSE(TCatalogoPadrao::CoresMediator(u"N"_s, false).Negrito);
    EXPECT_EQ(TCatalogoPadrao::CorWindows(9803263), QColor(255, 149, 149));
}

TEST(Catalogos, AddressTextsLeaveMissingPartsOut)
{
    const QString select
        = Construir([] { TPN_Consulta::ClientePorEndereco(QString(), true); }).Definicao.SQLSelect;
    EXPECT_TRUE(select.contains(u"(case when coalesce(CadEnd.CIDADE, '') in ('', '') then '' else ' - ' || "
                                u"CadEnd.CIDADE end)"_s))
        << select.toStdString();
    const TVista automatica = Construir([] { TPN_Consulta::ClientePorEndereco(QString(), true); });
    const TVista comFiltros = Construir([] { TPN_Consulta::ClientePorEnderecoMod2(QString(), false); });
    EXPECT_TRUE(automatica.Filtros.isEmpty());
    EXPECT_EQ(comFiltros.Filtros.size(), 5);
    EXPECT_EQ(comFiltros.Colunas.first(), u"Endereço|LKP_CADENDERECO|290"_s);
}

} // namespace
