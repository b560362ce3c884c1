// The filters of a report as the filter screen receives them: the option text with its
// "Todos" rule, the rows loaded in position order with an additional field's options, and the
// initial values resolved for the session.

#include "../data/tst_TAbsHelpers.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "lookup/TFiltro.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using D = TRelDinamicoTipoDado;

namespace {

TEST(OpcoesEnumeradas, TodosComesFirstWhereTheFilterOffersAll)
{
    const struct {
        const char16_t *Texto;
        D Tipo;
        const char16_t *Resultado;
    } casos[] = {
        { u"{[Aberto:0,Fechado:1]}", D::RelDinTpDt_Enumerado, u"{[Todos:-1,Aberto:0,Fechado:1]}" },
        { u"{[todos:-1,Aberto:0]}", D::RelDinTpDt_Enumerado, u"{[todos:-1,Aberto:0]}" },
        { u"{[Aberto:0,TODOS:-1]}", D::RelDinTpDt_Enumerado, u"{[Aberto:0,TODOS:-1]}" },
        { u"{[Aberto:0,Fechado:1]}", D::RelDinTpDt_EnumeradoSemTodos, u"{[Aberto:0,Fechado:1]}" },
        { u"{[Abertura:0,Fechamento:1]}", D::RelDinTpDt_DataPeriodoComposto, u"{[Abertura:0,Fechamento:1]}" },
        // Every other type gets it too, when it carries options at all.
        { u"{[Sim:0]}", D::RelDinTpDt_Lookup, u"{[Todos:-1,Sim:0]}" },
        { u"", D::RelDinTpDt_Integer, u"" },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(
            OpcoesComTodos(QString::fromUtf16(caso.Texto), caso.Tipo), QString::fromUtf16(caso.Resultado))
            << QString::fromUtf16(caso.Texto).toStdString() << " / " << int(caso.Tipo);
}

TEST(OpcoesEnumeradas, LabelIsBeforeTheFirstColonAndValueAfterIt)
{
    const QList<TOpcaoEnumerada> opcoes = OpcoesEnumeradas(u"{[Todos:-1,Em aberto:0,Pago:1]}"_s);
    ASSERT_EQ(opcoes.size(), 3);
    EXPECT_EQ(opcoes[0].Rotulo, u"Todos"_s);
    EXPECT_EQ(opcoes[0].Valor, u"-1"_s);
    EXPECT_EQ(opcoes[1].Rotulo, u"Em aberto"_s);
    EXPECT_EQ(opcoes[2].Valor, u"1"_s);
    EXPECT_TRUE(OpcoesEnumeradas(u"Aberto:0"_s).isEmpty());
    EXPECT_TRUE(OpcoesEnumeradas(QString()).isEmpty());
}

class FiltrosCarregados : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TDadosGerais::INICIALIZAR(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        for (const QString &sql :
            {
                u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE) values (1, 'Vendas', 1)"_s,
                u"insert into SYS_CAMPOS_ADICIONAIS (ID, UUID, D_ENUMERADO_VALOR) "
                "values (1, '{CAMPO-1}', '{[Varejo:1,Atacado:2]}')"_s,
                u"insert into SYS_CAMPOS_ADICIONAIS (ID, UUID, D_ENUMERADO_VALOR) values (2, '{CAMPO-2}', '  ')"_s,
                u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, "
                u"TIPO_ENUMERADO, "
                "FILTRO_MANUAL, FILTRO_MANUAL_PARAMETRO, FILTRO_MANUAL_ATIVA, OBRIGATORIO, POSICAO, "
                "VALOR_INICIAL) "
                "values (10, 1, 'Situação', 3, '{[Aberto:0,Fechado:1]}', 'S', 'SIT', 'ATIVA_SIT', 'S', 3, '1')"_s,
                u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, "
                u"TIPO_ENUMERADO, "
                "UUID_CAMPO_ADICIONAL, FILTRO_MANUAL, FILTRO_MANUAL_ATIVA, POSICAO) "
                "values (11, 1, 'Canal', 10, '{[Loja:0]}', '{CAMPO-1}', 'S', 'ATIVA_CANAL', 1)"_s,
                u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, "
                u"TIPO_ENUMERADO, "
                "UUID_CAMPO_ADICIONAL, FILTRO_MANUAL, FILTRO_MANUAL_ATIVA, POSICAO) "
                "values (12, 1, 'Região', 3, '{[Sul:0]}', '{CAMPO-2}', 'N', 'ATIVA_REGIAO', 2)"_s,
                u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, "
                u"TIPO_LOOKUP, "
                "FILTRO_MANUAL, FILTRO_MANUAL_PARAMETRO, FILTRO_MANUAL_PARAMETRO_2, FILTRO_MANUAL_ATIVA, "
                "POSICAO, "
                "VALOR_INICIAL, VALOR_INICIAL_2) values (13, 1, 'Período', 2, 71, 'S', 'INI', 'FIM', "
                "'ATIVA_P', 4, "
                "'[DATA]-30', '[DATA]+7')"_s,
                u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, "
                u"FILTRO_MANUAL, "
                "FILTRO_MANUAL_ATIVA, POSICAO, VALOR_INICIAL, VALOR_INICIAL_2) "
                "values (14, 1, 'Competência', 9, 'S', 'ATIVA_C', 5, '[USUARIO]', '[DATA]')"_s,
            })
            FObservador->Executar(sql);
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg().Geral.CfgDefault().EmpresaId = 3;
        TDadosGerais::getInstance().UsuarioAtual().ID = 7;
    }

    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
};

TEST_F(FiltrosCarregados, RowsComeInPositionOrderWithTheirOptions)
{
    QObject dono;
    const QList<TFiltro *> filtros = TFiltro::Carregar(1, &dono);
    ASSERT_EQ(filtros.size(), 5);
    EXPECT_EQ(filtros[0]->ID, 11);
    EXPECT_EQ(filtros[0]->parent(), &dono);
    // The additional field's options stand in for the row's own; an empty one does not.
    EXPECT_EQ(filtros[0]->TipoEnumerado, u"{[Varejo:1,Atacado:2]}"_s);
    EXPECT_EQ(filtros[1]->TipoEnumerado, u"{[Todos:-1,Sul:0]}"_s);
    EXPECT_FALSE(filtros[1]->FiltroManual);
    EXPECT_EQ(filtros[2]->Descricao, u"Situação"_s);
    EXPECT_EQ(filtros[2]->TipoEnumerado, u"{[Todos:-1,Aberto:0,Fechado:1]}"_s);
    EXPECT_TRUE(filtros[2]->Obrigatorio);
    EXPECT_EQ(filtros[2]->ParametroNome, u"SIT"_s);
    EXPECT_EQ(filtros[2]->ParametroAtivacao, u"ATIVA_SIT"_s);
    EXPECT_EQ(filtros[3]->TipoDado, D::RelDinTpDt_DataPeriodo);
    EXPECT_EQ(filtros[3]->TipoLookup, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario);
    EXPECT_EQ(filtros[3]->ParametroNome2, u"FIM"_s);
    EXPECT_EQ(filtros[4]->Posicao, 5);
    EXPECT_TRUE(TFiltro::Carregar(2, &dono).isEmpty());
}

TEST_F(FiltrosCarregados, InitialValuesResolveTheirMacrosButNotAYear)
{
    QObject dono;
    const QList<TFiltro *> filtros = TFiltro::Carregar(1, &dono);
    const auto dia
        = [](int pDias) { return Rtl::FormatDateTime(u"dd/mm/yyyy"_s, Rtl::IncDay(Rtl::Date(), pDias)); };
    EXPECT_EQ(filtros[3]->ValorInicialConvertido(), dia(-30));
    EXPECT_EQ(filtros[3]->ValorInicial2Convertido(), dia(7));
    EXPECT_EQ(filtros[4]->ValorInicialConvertido(), u"7"_s);
    EXPECT_EQ(filtros[4]->ValorInicial2Convertido(), u"[DATA]"_s) << "the year of a month/year filter";
    EXPECT_EQ(filtros[2]->ValorInicialConvertido(), u"1"_s);
}

} // namespace
