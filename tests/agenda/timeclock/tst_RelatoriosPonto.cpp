// The time card and the hour-bank reports on a real tally: their datasets, the texts of the
// pages they lay out and of the PDF they write (poppler's pdftotext), and the formats of the
// hour-bank values and durations.

#include "PontoRelatorioTeste.h"

#include "agenda/timeclock/TDMRel_BancoHorasAnalitico.h"
#include "agenda/timeclock/TDMRel_BancoHorasSintetico.h"
#include "agenda/timeclock/TDMRel_CartaoPontoPortaria1510.h"
#include "agenda/timeclock/TPontoTextos.h"
#include "data/TAbsQuery.h"
#include "reportengine/TRptDevices.h"
#include "reportengine/TRptReport.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace TestPonto;

namespace {

using Cartao = TDMRel_CartaoPontoPortaria1510;

class RelatoriosPonto : public TBaseRelatorioPonto {
protected:
    static std::unique_ptr<Cartao> CartaoDe(QList<int> pFuncionarios)
    {
        auto modulo = std::make_unique<Cartao>();
        modulo->EmpID = 1;
        modulo->Apuracao = 1;
        modulo->UserID = pFuncionarios;
        return modulo;
    }

    static QStringList Coluna(TDataSet &pDados, const QString &pCampo)
    {
        QStringList valores;
        for (pDados.First(); !pDados.Eof(); pDados.Next())
            valores << (pDados.FieldByName(pCampo).IsNull() ? u"null"_s
                                                            : pDados.FieldByName(pCampo).AsString());
        return valores;
    }

    // The texts the layout prints, per component name, in page order.
    static std::vector<TRptTextItem> Textos(Cartao &pModulo)
    {
        pModulo.Trans()->StartTransaction();
        pModulo.CarregaDtSet();
        TRptPageCache paginas;
        EXPECT_TRUE(pModulo.ppRep_Cartao->Print(paginas));
        std::vector<TRptTextItem> textos;
        for (int i = 0; i < paginas.Count(); ++i)
            for (const TRptItem &item : paginas.Page(i)->Items())
                if (const auto *texto = std::get_if<TRptTextItem>(&item))
                    textos.push_back(*texto);
        return textos;
    }

    static QStringList DoComponente(const std::vector<TRptTextItem> &pTextos, const QString &pNome)
    {
        QStringList lista;
        for (const TRptTextItem &texto : pTextos)
            if (texto.ObjectName == pNome)
                lista << texto.Text;
        return lista;
    }
};

TEST(TPontoTextos, FormatosDeBancoEDuracao)
{
    struct {
        qint64 Ms;
        const char *Horas, *Segundos, *Decimal;
    } const casos[] = {
        { -5'400'000, "-1:30", "-1:30:00", "-1,500" },
        { 0, "0:00", "0:00:00", "0,000" },
        { 97'500'000, "27:05", "27:05:00", "27,083" },
        { 1'800'000, "0:30", "0:30:00", "0,500" },
        { -59'000, "-0:00", "-0:00:59", "-0,016" },
    };
    for (const auto &c : casos) {
        EXPECT_EQ(TPontoTextos::BancoHoras(c.Ms, false), QString::fromUtf8(c.Horas)) << c.Ms;
        EXPECT_EQ(TPontoTextos::BancoHoras(c.Ms, true), QString::fromUtf8(c.Segundos)) << c.Ms;
        EXPECT_EQ(TPontoTextos::BancoHorasCentesimal(c.Ms), QString::fromUtf8(c.Decimal)) << c.Ms;
    }
    const TDateTime umDiaDuasHorasCinco = 1 + (2 * 60 + 5) / 1440.0;
    EXPECT_EQ(Cartao::getHora(umDiaDuasHorasCinco), u"26:05"_s);
    EXPECT_EQ(Cartao::getHoraCentesimal(umDiaDuasHorasCinco), u"26,083"_s);
    EXPECT_EQ(Cartao::getHora(7.5 / 24), u"07:30"_s);
    EXPECT_EQ(Cartao::GetTextCargaHoraria(0), QString());
    EXPECT_EQ(Cartao::GetTextCargaHoraria(8 * 3600 + 48 * 60), u"08:48"_s);
    EXPECT_EQ(TPontoTextos::DataSemZeros(Rtl::EncodeDate(2024, 9, 7)), u"7/9/2024"_s);
}

TEST(TPontoTextos, BatidasTratamentosENotas)
{
    bool vermelho = true;
    const Variant hora(Rtl::EncodeTime(8, 5, 0, 0));
    EXPECT_EQ(Cartao::TextoBatida(hora, Variant(0), Variant(2), &vermelho), u"-"_s);
    EXPECT_EQ(Cartao::TextoBatida(hora, Variant(1), Variant(4), &vermelho), u"-"_s);
    EXPECT_FALSE(vermelho);
    EXPECT_EQ(Cartao::TextoBatida(Variant(), Variant(), Variant(), &vermelho), u"--"_s);
    EXPECT_EQ(Cartao::TextoBatida(hora, Variant(0), Variant(0), &vermelho), u"08:05"_s);
    EXPECT_FALSE(vermelho);
    EXPECT_EQ(Cartao::TextoBatida(hora, Variant(1), Variant(0), &vermelho), u"08:05"_s);
    EXPECT_TRUE(vermelho);
    for (const auto &[tipo, status, texto] : { std::tuple { 1, 0, "I" }, { 2, 0, "I" }, { 4, 2, "I" },
             { 0, 1, "I" }, { 0, 2, "D" }, { 0, 3, "D" }, { 0, 0, "" }, { 3, 5, "" } })
        EXPECT_EQ(Cartao::Ocorrencia(tipo, status), QString::fromLatin1(texto)) << tipo << ' ' << status;
    for (const auto &[notas, linhas] : { std::pair { 0, 0 }, { 1, 1 }, { 3, 1 }, { 4, 2 }, { 7, 3 } })
        EXPECT_EQ(Cartao::LinhasObservacoes(notas), linhas) << notas;
    const TDateTime inicio = Rtl::EncodeDateTime(2024, 3, 6, 8, 0, 0, 0);
    EXPECT_EQ(Cartao::TextoObservacao(2, inicio, Rtl::EncodeDateTime(2024, 3, 6, 12, 30, 0, 0)),
        u"Atestado 06/03/2024 das 08:00 as 12:30"_s);
    EXPECT_EQ(Cartao::TextoObservacao(2, inicio, Rtl::EncodeDateTime(2024, 3, 7, 12, 0, 0, 0)),
        u"Atestado de 06/03/2024 às 08:00 a 07/03/2024 às 12:00"_s);
    EXPECT_EQ(Cartao::TextoObservacao(1, inicio, Rtl::EncodeDate(2024, 3, 9)),
        u"Férias de 06/03/2024 a 09/03/2024"_s);
    EXPECT_EQ(Cartao::TextoObservacao(0, inicio, Rtl::EncodeDate(2024, 3, 9)),
        u"Afastamento de 06/03/2024 a 09/03/2024"_s);
}

TEST_F(RelatoriosPonto, CartaoLeOsDadosDaApuracao)
{
    auto modulo = CartaoDe({ kAna, kBruno });
    modulo->Trans()->StartTransaction();
    modulo->CarregaDtSet();
    EXPECT_EQ(
        Coluna(*modulo->FQuery, u"LKP_FUNCIONARIO"_s), QStringList({ u"ANA PONTO"_s, u"BRUNO SEM BANCO"_s }));
    EXPECT_EQ(modulo->DataIni(), Rtl::EncodeDate(2024, 3, 1));
    EXPECT_EQ(modulo->DataFim(), Rtl::EncodeDate(2024, 3, 31));
    // Balances by day for Ana (2:00 of February first); a schedule without an hour bank has none.
    EXPECT_EQ(Coluna(*modulo->FQueryMarcacao, u"SALDO"_s),
        QStringList({ u"7200000"_s, u"1800000"_s, u"1800000"_s, u"null"_s }));
    EXPECT_EQ(Coluna(*modulo->FQueryMarcacao, u"SALDO_TOTAL"_s).last(), u"null"_s);
    EXPECT_EQ(Coluna(*modulo->FQueryMarcacao, u"CH"_s), QStringList({ u"2"_s, u"3"_s, u"4"_s, u"2"_s }));
    EXPECT_EQ(Coluna(*modulo->FQueryBatidas, u"HORA"_s).first(), u"8:02-12:00-13:05-18:01"_s);
    // The included punch is a treatment; the absence punch (TIPO 2) is not.
    EXPECT_EQ(Coluna(*modulo->FQueryAlteracoesBatidas, u"JUSTIFICATIVA"_s),
        QStringList({ u"ESQUECEU A BATIDA"_s }));
    // Seven notes: the certificate no punch points to and the April vacation are left out.
    EXPECT_EQ(modulo->QuantidadeObservacoes(kAna), 7);
    EXPECT_EQ(modulo->QuantidadeObservacoes(kBruno), 0);
    EXPECT_TRUE(modulo->Observacoes(kAna).contains(u"Férias de 25/02/2024 a 01/03/2024"_s));
    EXPECT_TRUE(modulo->Observacoes(kAna).contains(u"Atestado 06/03/2024 das 08:00 as 12:00"_s));
    EXPECT_FALSE(modulo->Observacoes(kAna).join(u'|').contains(u"07/03/2024"_s));
}

// A holiday of the cards' company or of every company counts; another company's does not. The
// days are compared as the holiday query writes them, without leading zeros.
TEST_F(RelatoriosPonto, VerFeriadoConheceOsFeriadosDaEmpresaEDeTodas)
{
    for (const auto &[id, dia, mes, empresa] :
        std::initializer_list<std::tuple<int, int, int, const char *>> {
            { 901, 7, 9, "null" }, { 902, 15, 11, "2" }, { 903, 25, 12, "1" } })
        FObservador->Executar(u"insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA) values "
                              "(%1, 'FERIADO %1', %2, %3, 2024, 1, %4)"_s.arg(id)
                                  .arg(dia)
                                  .arg(mes)
                                  .arg(QString::fromLatin1(empresa)));
    auto modulo = CartaoDe({ kAna });
    for (const auto &[data, feriado] : std::initializer_list<std::pair<QDate, bool>> {
             { QDate(2024, 9, 7), true }, { QDate(2024, 9, 8), false }, { QDate(2024, 11, 15), false },
             { QDate(2024, 12, 25), true }, { QDate(2025, 9, 7), false } }) {
        SCOPED_TRACE(data.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(modulo->verFeriado(Rtl::FromQDate(data)), feriado);
    }
}

TEST_F(RelatoriosPonto, CartaoImprimeSlotsTratamentosETotais)
{
    auto modulo = CartaoDe({ kAna });
    const auto textos = Textos(*modulo);
    // Slot 8 holds a punch on the 5th only: the second line prints on that day alone.
    EXPECT_EQ(DoComponente(textos, u"ppDBText_BT_8"_s), QStringList({ u"19:47"_s }));
    EXPECT_EQ(DoComponente(textos, u"ppDBText_BT_7"_s), QStringList({ u"--"_s }));
    EXPECT_EQ(DoComponente(textos, u"ppDBText_BT_1"_s), QStringList({ u"08:02"_s, u"08:00"_s, u"-"_s }));
    EXPECT_EQ(DoComponente(textos, u"ppDBText_BT_3"_s), QStringList({ u"13:05"_s, u"--"_s, u"--"_s }));
    for (const TRptTextItem &texto : textos)
        if (texto.ObjectName == u"ppDBText_BT_2"_s && texto.Text == u"13:33"_s)
            EXPECT_EQ(QColor(texto.Color), QColor(Qt::red));
        else if (texto.ObjectName.startsWith(u"ppDBText_BT_"_s))
            EXPECT_EQ(QColor(texto.Color), QColor(Qt::black)) << texto.Text.toStdString();
    EXPECT_EQ(DoComponente(textos, u"ppDBText_JUSTIFICATIVA"_s), QStringList({ u"ESQUECEU A BATIDA"_s }));
    // Bank 0 prints nothing in either cell; the day of -1:30 prints it and its balance.
    EXPECT_EQ(
        DoComponente(textos, u"ppDBText_BANCO_HORAS"_s), QStringList({ QString(), u"-1:30"_s, QString() }));
    EXPECT_EQ(DoComponente(textos, u"ppDBText_SALDO"_s), QStringList({ QString(), u"0:30"_s, QString() }));
    EXPECT_EQ(DoComponente(textos, u"ppLbl_TotalTOTAL_TRABALHADA_0"_s), QStringList({ u"26:05"_s }));
    EXPECT_EQ(DoComponente(textos, u"ppLbl_TotalTOTAL_TRABALHADA_1"_s), QStringList({ u"26,083"_s }));
    EXPECT_EQ(DoComponente(textos, u"ppLbl_TotalTOTAL_BANCO_HORAS_0"_s), QStringList({ u"-1:30"_s }));
    EXPECT_EQ(DoComponente(textos, u"ppLbl_TotalTOTAL_BANCO_HORAS_1"_s), QStringList({ u"-1,500"_s }));
    // The allowance total is the sum of the days' (1 h and 2 h), not the first day's.
    EXPECT_EQ(DoComponente(textos, u"ppLbl_TotalABONO_0"_s), QStringList({ u"03:00"_s }));
    EXPECT_EQ(DoComponente(textos, u"ppLbl_ApuracaoAberta"_s), QStringList({ u"APURAÇÃO EM ABERTO!"_s }));
    EXPECT_EQ(DoComponente(textos, u"ppDBText_DATA"_s).first(), u"04/03/2024 - SEG"_s);
    // Seven notes make three lines in the three columns.
    const auto linhas
        = [&](const QString &pMemo) { return DoComponente(textos, pMemo).join(u'\n').split(u'\n').size(); };
    EXPECT_EQ(linhas(u"ppMemo_Observacoes1"_s), 3);
    EXPECT_EQ(linhas(u"ppMemo_Observacoes3"_s), 2);
    EXPECT_EQ(DoComponente(textos, u"ppLbl_Pagina"_s), QStringList({ u"Página 1 de 1"_s }));
    EXPECT_NEAR(modulo->AlturaRodape(), 1 + 3 * Cartao::kLinhaObservacao + 1 + 3.572 + 0.8, 0.01);
}

TEST_F(RelatoriosPonto, CartaoSemBancoDeHorasNemNotasNaApuracaoFechada)
{
    Executar({ "update REPN_APURACAO set STATUS = 1 where ID = 1" });
    auto modulo = CartaoDe({ kBruno });
    const auto textos = Textos(*modulo);
    EXPECT_EQ(DoComponente(textos, u"ppDBText_SALDO"_s), QStringList({ QString() }));
    EXPECT_EQ(DoComponente(textos, u"ppLbl_TotalSALDO_TOTAL_0"_s), QStringList({ u"00:00"_s }));
    EXPECT_EQ(DoComponente(textos, u"ppLbl_TotalSALDO_TOTAL_1"_s), QStringList({ u"0,000"_s }));
    EXPECT_TRUE(DoComponente(textos, u"ppLbl_ApuracaoAberta"_s).isEmpty());
    EXPECT_TRUE(DoComponente(textos, u"ppLbl_Observacoes"_s).isEmpty());
    EXPECT_NEAR(modulo->AlturaRodape(), 1 + 3.572 + 0.8, 0.01);
}

TEST_F(RelatoriosPonto, CartaoHorarioSemanalOuPorTurnos)
{
    {
        SCOPED_TRACE("weekday schedule");
        auto modulo = CartaoDe({ kAna });
        const auto textos = Textos(*modulo);
        EXPECT_TRUE(DoComponente(textos, u"ppDBText_DIA_SEMANA"_s).contains(u"Seg"_s));
        EXPECT_TRUE(DoComponente(textos, u"ppDBText_CARGA_HORARIA"_s).contains(u"04:00"_s));
        EXPECT_TRUE(DoComponente(textos, u"ppMemo_TurnoDias"_s).isEmpty());
    }
    // Bruno's schedule goes by shifts: his days of one pattern share a line, a day off shows
    // "FOLGA" in its first cell.
    Executar({ "update REPN_HORARIO set TIPO_HORARIO = 1 where ID = 11",
        "update REPN_APURACAO_FUNCIONARIO_DIA set HOR_HE_TIPO = 0, HOR_ENTRADA_1 = '1899-12-30 08:00', "
        "HOR_SAIDA_1 = '1899-12-30 12:00' where ID = 103",
        "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HOR_HE_TIPO) values "
        "(105, 11, "
        "'2024-03-05', 4)",
        "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HOR_HE_TIPO, "
        "HOR_ENTRADA_1, "
        "HOR_SAIDA_1) values (106, 11, '2024-03-06', 0, '1899-12-30 08:00', '1899-12-30 12:00')" });
    auto modulo = CartaoDe({ kBruno });
    const auto textos = Textos(*modulo);
    EXPECT_EQ(DoComponente(textos, u"ppMemo_TurnoDias"_s), QStringList({ u"04/03, 06/03"_s, u"05/03"_s }));
    EXPECT_EQ(DoComponente(textos, u"ppDBText_ENTRADA1"_s), QStringList({ u"08:00"_s, u"FOLGA"_s }));
    EXPECT_EQ(DoComponente(textos, u"ppDBText_CARGA_HORARIA"_s), QStringList({ u"04:00"_s, QString() }));
    EXPECT_TRUE(DoComponente(textos, u"ppDBText_DIA_SEMANA"_s).isEmpty());
}

TEST_F(RelatoriosPonto, CartaoEmPdf)
{
    auto *modulo = CartaoDe({ kAna, kBruno }).release();
    const QString texto = Pdf(
        [modulo](const QString &pPasta) { return modulo->GerarArquivo(pPasta, TExportarRel::ExpRel_Pdf); });
    for (const QString &esperado : { u"ESPELHO DE PONTO ELETRÔNICO"_s, u"APURAÇÃO EM ABERTO!"_s, u"26:05"_s,
             u"26,083"_s, u"-1:30"_s, u"-1,500"_s, u"8:02-12:00-13:05-18:01"_s, u"ESQUECEU A BATIDA"_s,
             u"ANA PONTO"_s, u"BRUNO SEM BANCO"_s, u"Férias de 25/02/2024 a 01/03/2024"_s,
             u"I - Incluída D - Desconsiderada P - Pré-Assinalada"_s })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    // Each employee's pages are numbered from 1.
    EXPECT_EQ(texto.count(u"Página 1 de 1"_s), 2);
    // Day 4: slots 5, 6; day 5 (two lines): 2 to 6, 7, 9 to 12; day 6: 3 to 6; Bruno's day: 1 to 6.
    EXPECT_EQ(texto.count(QRegularExpression(u"(^| )--( |$)"_s)), 2 + 5 + 5 + 4 + 6);
}

TEST_F(RelatoriosPonto, BancoAnaliticoMovimentosETotal)
{
    struct {
        quint8 Status;
        TDate Ini, Fim;
        QStringList Tipos;
    } const casos[] = {
        // Open tally days, the closed one's, a zero adjustment and a settling one; zero days out.
        { 0, 0, 0, { u"ACERTO"_s, u"AJUSTE"_s, u"APURAÇÃO"_s, u"APURAÇÃO"_s } },
        // "Consolidado": closed tallies only, every adjustment.
        { 1, 0, 0, { u"ACERTO"_s, u"AJUSTE"_s, u"APURAÇÃO"_s } },
        // A reversed period adds no condition.
        { 0, Rtl::EncodeDate(2024, 3, 31), Rtl::EncodeDate(2024, 3, 1),
            { u"ACERTO"_s, u"AJUSTE"_s, u"APURAÇÃO"_s, u"APURAÇÃO"_s } },
        { 0, Rtl::EncodeDate(2024, 3, 1), Rtl::EncodeDate(2024, 3, 8), { u"AJUSTE"_s, u"APURAÇÃO"_s } },
    };
    for (const auto &c : casos) {
        TDMRel_BancoHorasAnalitico modulo;
        modulo.Empresa = 1;
        modulo.Funcionario = kAna;
        modulo.Status = c.Status;
        modulo.DataIni = c.Ini;
        modulo.DataFim = c.Fim;
        modulo.Preparar();
        modulo.FQuery->Open();
        EXPECT_EQ(Coluna(*modulo.FQuery, u"LKP_TIPO"_s), c.Tipos) << int(c.Status) << ' ' << c.Ini;
    }
    auto *modulo = new TDMRel_BancoHorasAnalitico;
    modulo->Empresa = 1;
    modulo->Funcionario = kAna;
    modulo->Status = 1;
    const QString texto = Pdf(
        [modulo](const QString &pPasta) { return modulo->GerarArquivo(pPasta, TExportarRel::ExpRel_Pdf); });
    // 2:00 of the closed tally, the zero adjustment and -0:30: total 1:30:00.
    for (const QString &esperado : { u"Relatório Banco de Horas - Analítico"_s, u"2:00:00"_s, u"-0:30:00"_s,
             u"0:00:00"_s, u"Total: 1:30:00"_s, u"ACERTO DO DIA"_s, u"ANA PONTO"_s })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
}

TEST_F(RelatoriosPonto, BancoAnaliticoTotalDoGrupo)
{
    Executar({ "delete from REPN_BANCO_HORAS_AJUSTE", "delete from REPN_APURACAO_FUNCIONARIO_DIA",
        "insert into REPN_BANCO_HORAS_AJUSTE (ID, FK_CADASTRO, FK_EMPRESA, DATA, HORA) values (5, 300, 1, "
        "'2024-03-02', 3600000)",
        "insert into REPN_BANCO_HORAS_AJUSTE (ID, FK_CADASTRO, FK_EMPRESA, DATA, HORA) values (6, 300, 1, "
        "'2024-03-03', -1800000)" });
    auto *modulo = new TDMRel_BancoHorasAnalitico;
    modulo->Funcionario = kAna;
    const QString texto = Pdf(
        [modulo](const QString &pPasta) { return modulo->GerarArquivo(pPasta, TExportarRel::ExpRel_Pdf); });
    EXPECT_TRUE(texto.contains(u"Total: 0:30:00"_s)) << texto.toStdString();
}

TEST_F(RelatoriosPonto, BancoSinteticoSaldos)
{
    Executar({ "delete from REPN_APURACAO_FUNCIONARIO_DIA where ID <> 101",
        "delete from REPN_BANCO_HORAS_AJUSTE" });
    TDMRel_BancoHorasSintetico consulta;
    consulta.Empresa = 1;
    consulta.StatusFuncionario = 1;
    consulta.Preparar();
    consulta.FQuery->Open();
    EXPECT_EQ(
        Coluna(*consulta.FQuery, u"razao_social"_s), QStringList({ u"ANA PONTO"_s, u"BRUNO SEM BANCO"_s }));
    EXPECT_EQ(Coluna(*consulta.FQuery, u"SALDO_ATUAL"_s), QStringList({ u"-5400000"_s, u"0"_s }));
    EXPECT_EQ(Coluna(*consulta.FQuery, u"SALDO_CONSOLIDADO"_s), QStringList({ u"0"_s, u"0"_s }));
    auto *modulo = new TDMRel_BancoHorasSintetico;
    modulo->Funcionario = kAna;
    const QString texto = Pdf(
        [modulo](const QString &pPasta) { return modulo->GerarArquivo(pPasta, TExportarRel::ExpRel_Pdf); });
    for (const QString &esperado : { u"Relatório Banco de Horas - Sintético"_s, u"-1:30:00 / -1,500"_s,
             u"0:00:00 / 0,000"_s, u"ANA PONTO"_s })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(u"BRUNO"_s));
}

} // namespace
