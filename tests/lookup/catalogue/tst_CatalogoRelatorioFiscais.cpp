// The report filters' copy of the shared catalogue, fiscal codes, invoices, users, accounts
// and regions: what differs from the main catalogue and every statement on the schema.

#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"

#include "core/TExceptions.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TPN_Consulta.h"

#include <gtest/gtest.h>

#include <functional>

using TestCatalogo::TCaptura;
using TestCatalogo::TVista;
using namespace Qt::StringLiterals;

namespace {

using R = bPN_ConsultaRelatorioDinamico::TPN_Consulta;
using TChamada = std::function<void()>;

TVista Construir(const TChamada &pChamada)
{
    TCaptura captura;
    pChamada();
    return captura.Ultima();
}

TEST(CatalogoRelatorioFiscais, OlderRowsDifferFromTheMainCatalogue)
{
    EXPECT_TRUE(Construir([] { R::CFOP_Codigo(); }).Definicao.SQLFiltro.isEmpty());
    EXPECT_EQ(Construir([] { R::CFOP_Codigo(); }).Definicao.FieldResult, u"CFOP"_s);
    EXPECT_EQ(Construir([] { R::ICMS(QString()); }).Transacao, nullptr);
    EXPECT_FALSE(Construir([] { R::Observacao(QString()); }).ConsultaAutomatico);
    EXPECT_TRUE(Construir([] { TPN_Consulta::Observacao(QString(), true); }).ConsultaAutomatico);
    EXPECT_TRUE(Construir([] { R::CEST(0, QString()); }).Colunas.contains(u"Descrição|LKP_DESCRICAO|600"_s));
    EXPECT_TRUE(Construir([] {
        TPN_Consulta::CEST(0, QString());
    }).Colunas.contains(u"Descrição|LKP_DESCRICAO|1000"_s));
    EXPECT_EQ(Construir([] { R::ClassificacaoFiscalResultClass(); }).Definicao.SQLFiltro,
        u"(char_length(classificacao) = 8) and (ClsFsc.status = 0) "_s);
}

TEST(CatalogoRelatorioFiscais, InvoiceLookupsOpenTheCommonCatalogueCopy)
{
    struct TCaso {
        const char *Nome;
        TChamada Chamada;
        QString Resultado;
    };
    for (const TCaso &caso : { TCaso { "NotaFiscalID", [] { R::NotaFiscalID(u"NT.ID > 0"_s); }, u"ID"_s },
             TCaso { "NotaFiscal", [] { R::NotaFiscal(u"NT.ID > 0"_s); }, u"NRO_NOTA"_s } }) {
        const TVista vista = Construir(caso.Chamada);
        EXPECT_EQ(vista.Definicao.FieldResult, caso.Resultado) << caso.Nome;
        EXPECT_EQ(vista.Colunas.size(), 6) << caso.Nome;
        EXPECT_TRUE(vista.Textos.isEmpty()) << caso.Nome;
        EXPECT_FALSE(vista.ConsultaAutomatico) << caso.Nome;
        EXPECT_EQ(vista.Definicao.SQLFiltro, u"NT.ID > 0"_s) << caso.Nome;
    }
}

TEST(CatalogoRelatorioFiscais, WithdrawnTherapistClassShowsNothing)
{
    TCaptura captura;
    try {
        R::ClasseTerapeuta();
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), u"Consulta descontinuada!"_s);
    }
    EXPECT_TRUE(captura.Vistas.isEmpty());
}

TEST(CatalogoRelatorioFiscais, CostCentresAreAccountItemsOfTheCostCentreKind)
{
    const TVista copia = Construir([] { R::CentroCusto(); });
    const TVista principal = Construir([] { TPN_Consulta::CentroCusto(); });
    EXPECT_EQ(copia.Definicao.SQLSelect, principal.Definicao.SQLSelect);
    EXPECT_EQ(copia.Definicao.SQLFiltro, principal.Definicao.SQLFiltro);
}

TEST(CatalogoRelatorioFiscais, EveryMemberStatementAndFilterPreparesOnTheSchema)
{
    const QString w = u"1=1"_s;
    const QList<std::pair<const char *, TChamada>> membros {
        { "CFOP", [] { R::CFOP(); } },
        { "CFOP_Codigo", [] { R::CFOP_Codigo(); } },
        { "Operacao_ST", [w] { R::Operacao_ST(w, true); } },
        { "Operacao_ST sem base", [w] { R::Operacao_ST(w, false); } },
        { "OperacaoBaseLegal", [w] { R::OperacaoBaseLegal(w); } },
        { "BaseLegal", [w] { R::BaseLegal(w); } },
        { "BaseLegalDescricao", [w] { R::BaseLegalDescricao(w); } },
        { "CadastroSiteEcommerce", [w] { R::CadastroSiteEcommerce(w); } },
        { "SituacaoTributaria", [w] { R::SituacaoTributaria(w); } },
        { "ServidorReplicador", [] { R::ServidorReplicador(TTipoReplicacao::TTpRep_Web); } },
        { "ICMS", [w] { R::ICMS(w); } },
        { "EnquadramentoIPI", [w] { R::EnquadramentoIPI(w); } },
        { "ClassificacaoFiscal", [w] { R::ClassificacaoFiscal(w); } },
        { "ClassificacaoFiscalIpi", [] { R::ClassificacaoFiscalIpi(3); } },
        { "ClassificacaoFiscalResultClass", [] { R::ClassificacaoFiscalResultClass(); } },
        { "Observacao", [w] { R::Observacao(w); } },
        { "ObservacaoID", [w] { R::ObservacaoID(w); } },
        { "Usuario", [w] { R::Usuario(w); } },
        { "UsuarioFuncionario", [w] { R::UsuarioFuncionario(w); } },
        { "PerfilUsuario", [w] { R::PerfilUsuario(w); } },
        { "NotaFiscalID", [w] { R::NotaFiscalID(w); } },
        { "NotaFiscalItem", [] { R::NotaFiscalItem(3); } },
        { "NotaFiscal", [w] { R::NotaFiscal(w); } },
        { "CadContas", [w] { R::CadContas(TCad_CadContasTipo::CadCta_CentroCusto, w); } },
        { "CadContasItem", [w] { R::CadContasItem(TCad_CadContasTipo::CadCta_CentroCusto, w); } },
        { "CadContasItemCtsApagar",
            [w] { R::CadContasItemCtsApagar(TCad_CadContasTipo::CadCta_CentroCusto, w); } },
        { "CentroCusto", [] { R::CentroCusto(); } },
        { "CEST", [] { R::CEST(3, u"T"_s); } },
        { "RegiaoMicro", [w] { R::RegiaoMicro(w); } },
        { "RegiaoMacro", [w] { R::RegiaoMacro(w); } },
        { "RegiaoSubMicro", [w] { R::RegiaoSubMicro(w); } },
        { "ClassificacaoCliente", [] { R::ClassificacaoCliente(); } },
        { "Regiao", [] { R::Regiao(); } },
    };
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    QStringList recusadas;
    for (const auto &[nome, chamada] : membros) {
        TCaptura captura;
        chamada();
        EXPECT_FALSE(captura.Vistas.isEmpty()) << nome;
        recusadas << TestCatalogo::Recusadas(caminho, QString::fromUtf8(nome), captura.Vistas);
    }
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

} // namespace
