// The support management report on a real database: each column holds the statistics of its
// period as the statistics component computes them, a blank department is every department
// with an empty label, a month without support is all zeros, the four months reach back across
// January into the previous year, the waiting-time texts, and a PDF of each layout.

#include "SuporteRelatorioTeste.h"

#include "data/dataset/TAbsMemDataSet.h"
#include "reportengine/TRptPage.h"
#include "fixedreports/TDMRel_GerenciamentoSuporte.h"
#include "support/management/TOtr_GerenciamentoNovoSuporteAcompanhamento.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TestSuporteRel;

namespace {

class GerenciamentoSuporte : public TSuporteRelTeste {
protected:
    void SetUp() override
    {
        TSuporteRelTeste::SetUp();
        Executar(
            u"insert into SUPORTE_DEPARTAMENTO (ID, FK_CADASTRO_DEPARTAMENTO, STATUS, GRAU, TEMPO_GRAU_1, "
            "TEMPO_GRAU_2) values (1, 1, 0, 2, 30, 60)"_s);
        // March in SUPORTE: two solved at grade 1 (one over its 30 minutes), one unsolved at
        // grade 2, one waiting; one solved in IMPLANTACAO.
        Finalizado(kPadaria, 3, kSuporte, 1, u"2026-03-02 09:00"_s, 20);
        Finalizado(kMercado, 3, kSuporte, 1, u"2026-03-03 10:00"_s, 45);
        Finalizado(kPadaria, 4, kSuporte, 2, u"2026-03-04 11:00"_s, 30);
        Finalizado(kMercado, 1, kSuporte, 1, u"2026-03-05 14:00"_s, 5);
        Finalizado(kPadaria, 3, kImplantacao, 1, u"2026-03-06 15:00"_s, 10);
    }

    // A ticket of the kind "Suporte" ended pMinutos after pInicio ("yyyy-mm-dd hh:mm") in pStatus,
    // with one attendance over that time.
    void Finalizado(
        int pCliente, int pStatus, int pDepartamento, int pGrau, const QString &pInicio, int pMinutos)
    {
        const int ticket = Ticket(pCliente, pStatus, pDepartamento, pInicio);
        const QString fim = u"dateadd(%1 minute to timestamp '%2')"_s.arg(pMinutos).arg(pInicio);
        Executar(
            u"update NEW_SUPORTE set GRAU = %1, CONTATADO_POR = 0, DATA_FINAL = %2 where ID = %3"_s.arg(pGrau)
                .arg(fim)
                .arg(ticket));
        Executar(
            u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, FK_USUARIO_DIGITACAO, "
            "FK_CADASTRO_DEPARTAMENTO, GRAU, DATA_INICIAL, DATA_FINAL) values (next value for "
            "GEN_NEW_SUPORTE_ATENDIMENTO, %1, %2, %3, %4, %5, '%6', %7)"_s.arg(ticket)
                .arg(kAna)
                .arg(kUsuAna)
                .arg(pDepartamento)
                .arg(pGrau)
                .arg(pInicio, fim));
    }

    static TDateTime Dia(int pAno, int pMes, int pDia) { return Rtl::EncodeDate(pAno, pMes, pDia); }

    static std::unique_ptr<TDMRel_GerenciamentoSuporte> Periodo(
        int pDepartamento, TDateTime pInicio, TDateTime pFim)
    {
        auto modulo = std::make_unique<TDMRel_GerenciamentoSuporte>();
        modulo->FDepartamento = pDepartamento;
        modulo->FDataIni = pInicio;
        modulo->FDataFin = pFim;
        modulo->MontarPeriodo();
        return modulo;
    }
    static std::unique_ptr<TDMRel_GerenciamentoSuporte> Meses(int pDepartamento, TDate pHoje)
    {
        auto modulo = std::make_unique<TDMRel_GerenciamentoSuporte>();
        modulo->FDepartamento = pDepartamento;
        modulo->MontarMeses(pHoje);
        return modulo;
    }
    // The row of the table at pLinha (0 the first), field by field.
    static QMap<QString, QString> Linha(TDMRel_GerenciamentoSuporte &pModulo, int pLinha)
    {
        TAbsMemDataSet &tabela = *pModulo.FDtSet;
        tabela.First();
        for (int i = 0; i < pLinha; ++i)
            tabela.Next();
        QMap<QString, QString> linha;
        for (int i = 0; i < tabela.FieldCount(); ++i)
            linha.insert(tabela.Fields(i)->FieldName(), tabela.Fields(i)->AsString());
        return linha;
    }
    // Every field the row should hold for the statistics of one period, as the component gives them.
    static QMap<QString, QString> Esperado(const TInfoAcompanhamento &pInfo, const QString &pMesAno)
    {
        const auto n = [](double pValor) { return Variant(pValor).AsString(); };
        QMap<QString, QString> linha { { u"MES_ANO"_s, pMesAno },
            { u"AtendimentoFinalizadoSucesso"_s, QString::number(pInfo.AtendimentoFinalizadoSucesso) },
            { u"AtendimentoFinalizadoSemSolucao"_s, QString::number(pInfo.AtendimentoFinalizadoSemSolucao) },
            { u"AtendimentoAguardando"_s, QString::number(pInfo.AtendimentoAguardando) },
            { u"MediaSuporteHora"_s, QString::number(pInfo.MediaSuporteHora) },
            { u"MediaAtendimentos"_s, QString::number(pInfo.MediaAtendimentos) },
            { u"TempoMedioEspera"_s, TDMRel_GerenciamentoSuporte::TempoMedioEspera(pInfo.TempoMedioEspera) },
            { u"TotalSucessoTotalizador"_s, QString::number(pInfo.TotalSuporteSucesso) },
            { u"TotalSemSolucaoTotalizador"_s, QString::number(pInfo.TotalSuporteSemSolucao) } };
        for (int grau = 1; grau <= 6; ++grau) {
            const QString g = QString::number(grau);
            linha.insert(
                u"TotalSucessoGrau"_s + g, QString::number(pInfo.TotalSuporte.value(grau).TotalSucesso));
            linha.insert(u"TotalSemSolucaoGrau"_s + g,
                QString::number(pInfo.TotalSuporte.value(grau).TotalSemSolucao));
            linha.insert(u"PercentuaLSuporteNoTempoGrau"_s + g,
                n(pInfo.PercentuaLSuporte.value(grau).TotalPercentualNoTempo));
            linha.insert(u"PercentuaLSuporteAcimaTempoGrau"_s + g,
                n(pInfo.PercentuaLSuporte.value(grau).TotalPercentualAcimaTempo));
            linha.insert(u"MediaAtendimentoGrau"_s + g, n(pInfo.MediaAtendimento.value(grau)));
        }
        return linha;
    }
    static QMap<QString, QString> Estatistica(
        int pDepartamento, TDateTime pInicio, TDateTime pFim, const QString &pMesAno)
    {
        TOtr_GerenciamentoNovoSuporteAcompanhamento estatistica(nullptr);
        estatistica.ExecuteInformacoes(pDepartamento, pInicio, pFim);
        return Esperado(*estatistica.Informacoes(), pMesAno);
    }
};

TEST(GerenciamentoSuporteTexto, WaitingTimeInHoursAndFromADayOnWithTheDaysFirst)
{
    const QList<std::pair<double, QString>> casos { { 0, u"00:00:00"_s }, { 59.9, u"00:00:59"_s },
        { 3725, u"01:02:05"_s }, { 86399, u"23:59:59"_s }, { 86400, u"01 00:00:00"_s },
        { 90061, u"01 01:01:01"_s }, { 12 * 86400 + 7200, u"12 02:00:00"_s } };
    for (const auto &[segundos, texto] : casos)
        EXPECT_EQ(TDMRel_GerenciamentoSuporte::TempoMedioEspera(segundos), texto) << segundos;
}

TEST_F(GerenciamentoSuporte, ThePeriodColumnHoldsEveryFigureOfTheStatistics)
{
    const TDateTime inicio = Dia(2026, 3, 1);
    const TDateTime fim = Dia(2026, 3, 31);
    auto todos = Periodo(TDMRel_GerenciamentoSuporte::kTodosDepartamentos, inicio, fim);
    ASSERT_EQ(todos->FDtSet->RecordCount(), 1);
    EXPECT_EQ(Linha(*todos, 0),
        Estatistica(TDMRel_GerenciamentoSuporte::kTodosDepartamentos, inicio, fim, QString()));
    EXPECT_EQ(Linha(*todos, 0).value(u"AtendimentoFinalizadoSucesso"_s), u"3"_s);
    EXPECT_EQ(Linha(*todos, 0).value(u"TotalSucessoGrau1"_s), u"3"_s);
    EXPECT_EQ(Linha(*todos, 0).value(u"TotalSemSolucaoGrau2"_s), u"1"_s);
    EXPECT_TRUE(todos->Lbl_Departamento1->Caption.isEmpty());
    EXPECT_EQ(todos->Lbl_Periodo1->Caption, u"Período: 01/03/2026 a 31/03/2026"_s);

    auto suporte = Periodo(kSuporte, inicio, fim);
    EXPECT_EQ(Linha(*suporte, 0), Estatistica(kSuporte, inicio, fim, QString()));
    EXPECT_EQ(Linha(*suporte, 0).value(u"AtendimentoFinalizadoSucesso"_s), u"2"_s);
    // Grade 1's attendances of 20, 45 and 5 minutes against its 30.
    EXPECT_EQ(Linha(*suporte, 0).value(u"PercentuaLSuporteNoTempoGrau1"_s), u"66"_s);
    EXPECT_EQ(Linha(*suporte, 0).value(u"PercentuaLSuporteAcimaTempoGrau1"_s), u"33"_s);
    EXPECT_EQ(suporte->Lbl_Departamento1->Caption, u"Departamento: SUPORTE"_s);
}

TEST_F(GerenciamentoSuporte, FourMonthsNewestFirstAndAMonthWithoutSupportIsAllZeros)
{
    auto modulo = Meses(kSuporte, Dia(2026, 5, 20));
    ASSERT_EQ(modulo->FDtSet->RecordCount(), 4);
    EXPECT_EQ(Coluna(*modulo->FDtSet, u"MES_ANO"_s),
        (QStringList { u"05/2026"_s, u"04/2026"_s, u"03/2026"_s, u"02/2026"_s }));
    EXPECT_EQ(Linha(*modulo, 2), Estatistica(kSuporte, Dia(2026, 3, 1), Dia(2026, 3, 31), u"03/2026"_s));
    EXPECT_EQ(modulo->Lbl_Departamento->Caption, u"Departamento: SUPORTE"_s);
    EXPECT_TRUE(modulo->Lbl_Periodo->Caption.isEmpty());
    const QMap<QString, QString> maio = Linha(*modulo, 0);
    for (auto campo = maio.cbegin(); campo != maio.cend(); ++campo) {
        if (campo.key() == u"MES_ANO"_s)
            continue;
        EXPECT_EQ(*campo, campo.key() == u"TempoMedioEspera"_s ? u"00:00:00"_s : u"0"_s)
            << campo.key().toStdString();
    }
}

// In January the earlier columns are the previous year's months, each up to its last day.
TEST_F(GerenciamentoSuporte, InJanuaryTheEarlierColumnsBelongToThePreviousYear)
{
    Finalizado(kPadaria, 3, kSuporte, 1, u"2026-12-31 23:30"_s, 20);
    Finalizado(kPadaria, 3, kSuporte, 1, u"2026-11-10 09:00"_s, 20);
    Finalizado(kMercado, 3, kSuporte, 1, u"2026-11-11 09:00"_s, 20);
    Finalizado(kPadaria, 3, kSuporte, 1, u"2027-01-01 00:00"_s, 20);
    auto modulo = Meses(TDMRel_GerenciamentoSuporte::kTodosDepartamentos, Dia(2027, 1, 8));
    EXPECT_EQ(Coluna(*modulo->FDtSet, u"MES_ANO"_s),
        (QStringList { u"01/2027"_s, u"12/2026"_s, u"11/2026"_s, u"10/2026"_s }));
    EXPECT_EQ(Coluna(*modulo->FDtSet, u"AtendimentoFinalizadoSucesso"_s),
        (QStringList { u"1"_s, u"1"_s, u"2"_s, u"0"_s }));
    EXPECT_TRUE(modulo->Lbl_Departamento->Caption.isEmpty());
}

TEST_F(GerenciamentoSuporte, TheGridPrintsAColumnPerPeriodBesideTheRowTitles)
{
    auto modulo = Meses(kSuporte, Dia(2026, 3, 10));
    const auto paginas = Paginas(*modulo->ppRep_Gerenciamento);
    ASSERT_EQ(paginas->Count(), 1);
    const TRptPage &pagina = *paginas->Page(0);
    EXPECT_EQ(pagina.TextsOf(u"ppDBText_MES_ANO"_s),
        (QStringList { u"03/2026"_s, u"02/2026"_s, u"01/2026"_s, u"12/2025"_s }));
    EXPECT_EQ(pagina.TextsOf(u"ppDBText_AtendimentoFinalizadoSucesso"_s),
        (QStringList { u"2"_s, u"0"_s, u"0"_s, u"0"_s }));
    EXPECT_EQ(pagina.TextsOf(u"ppDBText_TempoMedioEspera"_s).size(), 4);
    const QString texto = pagina.Text();
    for (const QString &titulo : { u"Finalizados com sucesso:"_s, u"Tempo Médio de Espera:"_s,
             u"% que ultrapassou o tempo máximo"_s, u"Grau 6:"_s, u"Departamento: SUPORTE"_s })
        EXPECT_TRUE(texto.contains(titulo)) << titulo.toStdString();
}

TEST_F(GerenciamentoSuporte, EachLayoutWritesAPdf)
{
    auto *meses = Meses(kSuporte, Dia(2026, 3, 10)).release();
    EXPECT_TRUE(TextoPdf(meses, *meses->ppRep_Gerenciamento, u"Gerenciamento"_s).contains(u"03/2026"_s));
    auto *periodo = Periodo(kSuporte, Dia(2026, 3, 1), Dia(2026, 3, 31)).release();
    EXPECT_TRUE(TextoPdf(periodo, *periodo->ppRep_GerenciamentoPeriodo, u"Periodo"_s)
                    .contains(u"Período: 01/03/2026 a 31/03/2026"_s));
}

} // namespace
