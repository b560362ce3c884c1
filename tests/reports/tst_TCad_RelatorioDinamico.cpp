// The report definition records on a real database: defaults of new rows, the permission
// module named from the title, the checks before a report or a filter is posted, the coded
// columns, and the search of reports.

#include "../data/tst_TAbsHelpers.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "reports/TCad_RelatorioDinamico.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

class RegistrosRelatorio : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        for (const QString &sql :
            {
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (1, 'NORVIA', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (2, 'LOJA AZUL', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (1234, 'MERCADO SOL', 'S', 1)"_s,
                u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, PERMICAO_MODULO, STATUS) "
                "values (1, 'Vendas', 1, 'RelDin_1_Vendas', 0)"_s,
                u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, PERMICAO_MODULO, STATUS) "
                "values (2, 'Compras', 1, 'RelDin_1_Compras', 1)"_s,
                u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, PERMICAO_MODULO, STATUS) "
                "values (3, 'Estoque Azul', 2, 'RelDin_2_Estoque Azul', 0)"_s,
                u"set generator GEN_SYS_RELATORIO to 10"_s,
                u"set generator GEN_SYS_RELATORIO_FILTROS to 10"_s,
            })
            FObservador->Executar(sql);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        FRelatorio.reset(TBaseSistema::Create<TCad_RelatorioDinamico>(nullptr));
    }

    void TearDown() override
    {
        FRelatorio.reset();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    TField &Campo(const QString &pNome) { return *FRelatorio->Campo(pNome); }
    TField &CampoFiltro(const QString &pNome) { return *FRelatorio->Filtros()->Campo(pNome); }

    void Novo(int pCliente, const QString &pTitulo)
    {
        FRelatorio->Incluir();
        Campo(u"FK_CLIENTE"_s).SetAsInteger(pCliente);
        Campo(u"DESCRICAO"_s).SetAsString(pTitulo);
    }

    // The message of the refusal, empty when the change went through.
    template <typename TAcao> static QString Recusa(TAcao &&pAcao)
    {
        try {
            pAcao();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }

    QString MensagemAoGravar()
    {
        return Recusa([this] {
            FRelatorio->Gravar();
            FRelatorio->SendToDB();
        });
    }

    // A filter of the report being edited; the fields not given stay as a new row has them.
    void NovoFiltro(const QString &pDescricao, int pTipo, const QString &pParametro,
        const QString &pParametro2, const QString &pAtivacao)
    {
        FRelatorio->Filtros()->Incluir();
        const auto definir = [this](const QString &pCampo, const QString &pValor) {
            if (!pValor.isNull())
                CampoFiltro(pCampo).SetAsString(pValor);
        };
        definir(u"DESCRICAO"_s, pDescricao);
        CampoFiltro(u"TIPO_DADO"_s).SetAsInteger(pTipo);
        definir(u"FILTRO_MANUAL_PARAMETRO"_s, pParametro);
        definir(u"FILTRO_MANUAL_PARAMETRO_2"_s, pParametro2);
        definir(u"FILTRO_MANUAL_ATIVA"_s, pAtivacao);
    }

    QString MensagemAoGravarFiltro()
    {
        return Recusa([this] { FRelatorio->Filtros()->Gravar(); });
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TCad_RelatorioDinamico> FRelatorio;
};

TEST_F(RegistrosRelatorio, ANewReportStartsAsAnActiveScreenReportInTest)
{
    FRelatorio->Incluir();
    EXPECT_EQ(Campo(u"UUID"_s).AsString().size(), 38);
    EXPECT_TRUE(Campo(u"UUID"_s).AsString().startsWith(u'{'));
    EXPECT_TRUE(Campo(u"FK_CLIENTE"_s).IsNull());
    EXPECT_TRUE(Campo(u"FK_RELATORIO_ITEM"_s).IsNull());
    const struct {
        const char16_t *Coluna;
        const char16_t *Texto;
    } casos[] = {
        { u"PERMICAO_TIPO", u"Acesso a tela" },
        { u"PERMICAO_GRUPO", u"Relatorio" },
        { u"PERMICAO_SUBGRUPO", u"Cadastro" },
        { u"PERMICAO_SISTEMA", u"Produto 00" },
        { u"PADRAO", u"Não" },
        { u"STATUS", u"Ativo" },
        { u"DESENVOLVIMENTO", u"Em Teste" },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Campo(QString::fromUtf16(caso.Coluna)).Text(), QString::fromUtf16(caso.Texto))
            << QString::fromUtf16(caso.Coluna).toStdString();
}

TEST_F(RegistrosRelatorio, CodedColumnsTakeTheirTextsBack)
{
    FRelatorio->Incluir();
    const struct {
        const char16_t *Coluna;
        const char16_t *Texto;
        Variant Gravado;
    } casos[] = {
        { u"STATUS", u"Inativo", Variant(1) },
        { u"STATUS", u"inativo", Variant(1) }, // no match: the value stays
        { u"DESENVOLVIMENTO", u"Liberado", Variant(1) },
        { u"PERMICAO_SISTEMA", u"Caldrix", Variant(13) },
        { u"PERMICAO_GRUPO", u"Manutencao", Variant(9) },
        { u"PADRAO", u"Sim", Variant(u"S"_s) },
        { u"PADRAO", u"Talvez", Variant(u"S"_s) },
        { u"STATUS", u"", Variant::Null() },
    };
    for (const auto &caso : casos) {
        Campo(QString::fromUtf16(caso.Coluna)).SetText(QString::fromUtf16(caso.Texto));
        EXPECT_EQ(Campo(QString::fromUtf16(caso.Coluna)).AsVariant(), caso.Gravado)
            << QString::fromUtf16(caso.Coluna).toStdString() << " <- "
            << QString::fromUtf16(caso.Texto).toStdString();
    }
    EXPECT_EQ(Campo(u"STATUS"_s).Text(), QString());
}

TEST_F(RegistrosRelatorio, TheModuleIsNamedFromCustomerAndTitleCutToFifty)
{
    const QString titulo = QString(60, u'X');
    Novo(1234, titulo);
    const QString modulo = Campo(u"PERMICAO_MODULO"_s).AsString();
    EXPECT_EQ(modulo.size(), 50);
    EXPECT_EQ(modulo, QString(u"RelDin_1234_"_s + titulo).left(50));
    EXPECT_EQ(NomeModuloRelatorio(Variant(1234), titulo), modulo);

    // Changing the customer alone keeps the module already named.
    Campo(u"FK_CLIENTE"_s).SetAsInteger(2);
    EXPECT_EQ(Campo(u"PERMICAO_MODULO"_s).AsString(), modulo);
    ASSERT_EQ(MensagemAoGravar(), QString());
    EXPECT_EQ(Valor(u"select PERMICAO_MODULO from SYS_RELATORIO where ID = 11"_s).AsString(), modulo);
}

TEST_F(RegistrosRelatorio, RenamingOntoAnotherReportsTitleIsRefusedTwice)
{
    FRelatorio->LoadFromDB({ Variant(2) });
    FRelatorio->Editar();
    // Same customer: the module that title gives belongs to report 1 already.
    EXPECT_EQ(Recusa([this] { Campo(u"DESCRICAO"_s).SetAsString(u"Vendas"_s); }),
        u"Não é possível cadastrar um relatório com esse nome, pois já foi gerada uma permissão\rcom o mesmo "
        "nome!"_s);
    EXPECT_EQ(Campo(u"DESCRICAO"_s).AsString(), u"Compras"_s);
    EXPECT_EQ(Campo(u"PERMICAO_MODULO"_s).AsString(), u"RelDin_1_Compras"_s);

    // Another customer gives another module, but the title itself is taken.
    Campo(u"FK_CLIENTE"_s).SetAsInteger(2);
    Campo(u"DESCRICAO"_s).SetAsString(u"Vendas"_s);
    EXPECT_EQ(Campo(u"PERMICAO_MODULO"_s).AsString(), u"RelDin_2_Vendas"_s);
    EXPECT_EQ(
        MensagemAoGravar(), u"Já existe um Relatorio cadastrado com este nome, por favor tente outro!"_s);
    EXPECT_EQ(Valor(u"select DESCRICAO from SYS_RELATORIO where ID = 2"_s).AsString(), u"Compras"_s);
}

TEST_F(RegistrosRelatorio, AReportNeedsItsCustomerAndItsOwnTitleKeepsPassing)
{
    FRelatorio->Incluir();
    Campo(u"DESCRICAO"_s).SetAsString(u"Sem Cliente"_s);
    EXPECT_EQ(MensagemAoGravar(), u"Informe o Cliente."_s);
    FRelatorio->Cancelar();

    FRelatorio->LoadFromDB({ Variant(1) });
    FRelatorio->Editar();
    Campo(u"NAVEGACAO_MENU"_s).SetAsString(u"Relatórios>Vendas"_s);
    Campo(u"DESCRICAO"_s).SetAsString(u"Vendas"_s);
    EXPECT_EQ(MensagemAoGravar(), QString());
    EXPECT_EQ(
        Valor(u"select NAVEGACAO_MENU from SYS_RELATORIO where ID = 1"_s).AsString(), u"Relatórios>Vendas"_s);
}

TEST_F(RegistrosRelatorio, FilterChecksComeInTheirOrder)
{
    const QString vazio;
    const struct {
        const char16_t *Descricao;
        int Tipo;
        const char16_t *Parametro, *Parametro2, *Ativacao;
        const char16_t *Mensagem;
    } casos[] = {
        { nullptr, 0, u"A", nullptr, u"B", u"Informe a descrição." },
        { u"Código", 0, u"A", nullptr, nullptr, u"Informe o parametro de ativação." },
        { u"Código", 0, nullptr, nullptr, u"B", u"Informe o parametro de filtro." },
        { u"Período", 2, u"INICIO", nullptr, u"ATIVA", u"Informe o parametro de filtro (2)." },
        { u"Período", 8, u"INICIO", nullptr, u"ATIVA", u"Informe o parametro de filtro (2)." },
        { u"Período", 2, u"DATA", u"DATA", u"ATIVA",
            u"Os parâmetros do filtro não podem ter a mesma informação" },
        { u"Código", 0, u"COD", nullptr, u"COD",
            u"Os parâmetros do filtro não podem ter a mesma informação" },
        { u"Período", 2, u"INICIO", u"ATIVA", u"ATIVA",
            u"Os parâmetros do filtro não podem ter a mesma informação" },
        { u"Código", 0, u"COD", nullptr, u"ATIVA", u"" },
        // The year of a month/year filter needs no parameter of its own.
        { u"Mês", 9, u"MES", nullptr, u"ATIVA_MES", u"" },
    };
    FRelatorio->LoadFromDB({ Variant(1) });
    FRelatorio->Editar();
    for (const auto &caso : casos) {
        const auto texto
            = [](const char16_t *pTexto) { return pTexto ? QString::fromUtf16(pTexto) : QString(); };
        NovoFiltro(texto(caso.Descricao), caso.Tipo, texto(caso.Parametro), texto(caso.Parametro2),
            texto(caso.Ativacao));
        EXPECT_EQ(MensagemAoGravarFiltro(), texto(caso.Mensagem))
            << texto(caso.Descricao).toStdString() << " " << texto(caso.Parametro).toStdString();
        FRelatorio->Filtros()->Cancelar();
    }
}

TEST_F(RegistrosRelatorio, AYesNoFilterWithBothParametersBlankIsSaved)
{
    FRelatorio->LoadFromDB({ Variant(1) });
    FRelatorio->Editar();
    NovoFiltro(u"Somente ativos"_s, int(TRelDinamicoTipoDado::RelDinTpDt_SimNao), QString(), QString(),
        u"SOMENTE_ATIVOS"_s);
    CampoFiltro(u"FILTRO_MANUAL"_s).SetText(u"Não"_s);
    ASSERT_EQ(MensagemAoGravarFiltro(), QString());
    ASSERT_EQ(MensagemAoGravar(), QString());
    EXPECT_EQ(Valor(u"select FILTRO_MANUAL || '|' || FILTRO_MANUAL_ATIVA || '|' || "
                    "coalesce(FILTRO_MANUAL_PARAMETRO, '-') || coalesce(FILTRO_MANUAL_PARAMETRO_2, '-') "
                    "from SYS_RELATORIO_FILTROS where FK_SYS_RELATORIO = 1"_s)
                  .AsString(),
        u"N|SOMENTE_ATIVOS|--"_s);
}

TEST_F(RegistrosRelatorio, ACompositePeriodBecomesMandatoryAndAMonthYearSavesWithoutItsSecondParameter)
{
    FRelatorio->LoadFromDB({ Variant(1) });
    FRelatorio->Editar();
    NovoFiltro(u"Data"_s, int(TRelDinamicoTipoDado::RelDinTpDt_DataPeriodoComposto), u"INICIO"_s, u"FIM"_s,
        u"TIPO_DATA"_s);
    ASSERT_EQ(MensagemAoGravarFiltro(), QString());
    EXPECT_EQ(CampoFiltro(u"OBRIGATORIO"_s).AsString(), u"S"_s);
    NovoFiltro(u"Competência"_s, int(TRelDinamicoTipoDado::RelDinTpDt_DataMesAno), u"MES"_s, QString(),
        u"ATIVA_COMPETENCIA"_s);
    ASSERT_EQ(MensagemAoGravarFiltro(), QString());
    ASSERT_EQ(MensagemAoGravar(), QString());
    EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO_FILTROS where FK_SYS_RELATORIO = 1 "
                    "and FILTRO_MANUAL_PARAMETRO_2 is null and TIPO_DADO = 9"_s)
                  .AsInteger(),
        1);
}

TEST_F(RegistrosRelatorio, ANewFilterTakesTheNextPositionAndPositionsStayUnique)
{
    for (const QString &sql :
        {
            u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, POSICAO) values (1, 1, 'Um', 1)"_s,
            u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, POSICAO) values (2, 1, 'Dois', 2)"_s,
            u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, POSICAO) values (3, 1, 'Cinco', 5)"_s,
            u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, POSICAO) values (4, 3, 'Outro', 9)"_s,
        })
        FObservador->Executar(sql);
    FRelatorio->LoadFromDBChildrens({ Variant(1) });
    FRelatorio->Editar();
    NovoFiltro(u"Seis"_s, 0, u"SEIS"_s, QString(), u"ATIVA_SEIS"_s);
    EXPECT_EQ(CampoFiltro(u"POSICAO"_s).AsInteger(), 6);
    EXPECT_EQ(CampoFiltro(u"OBRIGATORIO"_s).AsString(), u"N"_s);
    EXPECT_EQ(CampoFiltro(u"FILTRO_MANUAL"_s).Text(), u"Sim"_s);

    CampoFiltro(u"POSICAO"_s).SetAsInteger(5);
    EXPECT_EQ(MensagemAoGravarFiltro(), u"Posição já utilizada no campo 'Cinco'."_s);
    CampoFiltro(u"POSICAO"_s).Clear();
    EXPECT_EQ(MensagemAoGravarFiltro(), u"Posição inválida."_s);
    CampoFiltro(u"POSICAO"_s).SetAsInteger(6);
    ASSERT_EQ(MensagemAoGravarFiltro(), QString());

    // A filter keeps its own position when edited.
    FRelatorio->Filtros()->Editar();
    CampoFiltro(u"DESCRICAO"_s).SetAsString(u"Seis Editado"_s);
    EXPECT_EQ(MensagemAoGravarFiltro(), QString());
    ASSERT_EQ(MensagemAoGravar(), QString());
    EXPECT_EQ(
        Valor(u"select POSICAO from SYS_RELATORIO_FILTROS where DESCRICAO = 'Seis Editado'"_s).AsInteger(),
        6);
}

TEST_F(RegistrosRelatorio, FilterTextsOfDataTypeAndLookupKind)
{
    FRelatorio->LoadFromDB({ Variant(1) });
    FRelatorio->Editar();
    FRelatorio->Filtros()->Incluir();
    const struct {
        const char16_t *Coluna;
        const char16_t *Texto;
        int Gravado;
    } casos[] = {
        { u"TIPO_DADO", u"Data Mês/Ano", 9 },
        { u"TIPO_DADO", u"Enumerado (Sem Todos)", 10 },
        { u"TIPO_LOOKUP", u"Usuario", 71 },
        { u"TIPO_LOOKUP", u"Versão", 77 },
        { u"TIPO_LOOKUP", u"RelDinTpLkp_ClassificacaoFiscalID", 106 },
        { u"TIPO_LOOKUP", u"Matera Taxas", 124 },
    };
    for (const auto &caso : casos) {
        CampoFiltro(QString::fromUtf16(caso.Coluna)).SetText(QString::fromUtf16(caso.Texto));
        EXPECT_EQ(CampoFiltro(QString::fromUtf16(caso.Coluna)).AsInteger(), caso.Gravado);
        EXPECT_EQ(CampoFiltro(QString::fromUtf16(caso.Coluna)).Text(), QString::fromUtf16(caso.Texto));
    }
    EXPECT_EQ(TextosTipoDado().size(), EnumCount<TRelDinamicoTipoDado>);
    EXPECT_EQ(TextosTipoLookup().size(), EnumCount<TRelDinamicoTipoLkp>);
}

TEST_F(RegistrosRelatorio, TheSearchListsInactiveReportsByTitleAndForgetsItsCriteria)
{
    std::unique_ptr<TCns_RelatorioDinamico> consulta(TBasePesquisa::Create<TCns_RelatorioDinamico>(nullptr));
    const auto titulos = [&] {
        consulta->Abrir();
        QStringList lista;
        for (consulta->DtSet()->First(); !consulta->DtSet()->Eof(); consulta->DtSet()->Next())
            lista << consulta->Campo(u"DESCRICAO"_s)->AsString() + u'/'
                    + consulta->Campo(u"CLIENTE"_s)->AsString();
        consulta->Fechar(false);
        return lista;
    };
    EXPECT_EQ(
        titulos(), (QStringList { u"Compras/NORVIA"_s, u"Estoque Azul/LOJA AZUL"_s, u"Vendas/NORVIA"_s }));
    consulta->FCliente = 1;
    consulta->FDescricao = u"pra"_s;
    EXPECT_EQ(titulos(), (QStringList { u"Compras/NORVIA"_s }));
    EXPECT_EQ(consulta->FCliente, 0);
    EXPECT_TRUE(consulta->FDescricao.isEmpty());
    consulta->FID = 3;
    EXPECT_EQ(titulos(), (QStringList { u"Estoque Azul/LOJA AZUL"_s }));
}

} // namespace
