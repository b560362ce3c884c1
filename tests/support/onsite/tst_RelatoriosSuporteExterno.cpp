// The external-support reports written to PDF and read back with poppler's pdftotext, and
// their parameter screens driven as a person does: the header for salesperson, city and period,
// other salespeople's visits masked, the period matched by start or end day, the status texts,
// the vehicle sections, the service orders with their service and analyses, and a reversed
// period refused before anything is read.

#include "../../fixedreports/SuporteRelatorioTeste.h"

#include "widgets/TPNControles.h"
#include "support/onsite/TDMRel_SuporteExterno.h"
#include "support/onsite/TDMRel_SuporteExternoManual.h"
#include "support/onsite/TfRel_SuporteExterno.h"
#include "support/onsite/TfRel_SuporteExternoManual.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestSuporteRel;

namespace {

constexpr int kVendedor = 700;
constexpr int kLages = 4209300;
constexpr int kStrada = 1;
constexpr int kSaveiro = 2;

struct TVisita {
    int Cliente;
    int Tecnico;
    const char *Inicio;
    const char *Fim;
    int Status = 0;
    int Confirmacao = 0;
    int Veiculo = 0;
    const char *Observacao = "Visita";
};

class RelatoriosSuporteExterno : public TSuporteRelTeste {
protected:
    void SetUp() override
    {
        TSuporteRelTeste::SetUp();
        for (const char *sql : kDados)
            Executar(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        delete FTela.data();
        TSuporteRelTeste::TearDown();
    }

    void Visita(const TVisita &pVisita)
    {
        Executar(
            u"insert into SUPORTE_EXTERNO (ID, FK_CLIENTE, FK_CADASTRO_SUPORTE, FK_VEICULO, TIPO_PASSAGEIRO, "
            "DATA_HORA_INI, DATA_HORA_FIM, STATUS, CONFIRMACAO, OBSERVACAO, FK_USUARIO, FK_NORVIA) values "
            "(next value for GEN_SUPORTE_EXTERNO, %1, %2, %3, 1, '%4', '%5', %6, %7, '%8', %9, 1)"_s
                .arg(pVisita.Cliente)
                .arg(pVisita.Tecnico)
                .arg(pVisita.Veiculo == 0 ? u"null"_s : QString::number(pVisita.Veiculo))
                .arg(QString::fromLatin1(pVisita.Inicio), QString::fromLatin1(pVisita.Fim))
                .arg(pVisita.Status)
                .arg(pVisita.Confirmacao)
                .arg(QString::fromUtf8(pVisita.Observacao))
                .arg(kUsuAna));
    }

    // The visits of the first days of July and around them.
    void VisitasDeJulho()
    {
        Visita({ kPadaria, kAna, "2026-06-30 22:00", "2026-07-01 02:00", 0, 0, kStrada, "Virada do mes" });
        Visita({ kMercado, kBruno, "2026-07-02 08:00", "2026-07-02 09:00", 0, 1, kSaveiro,
            "Segredo do mercado" });
        Visita({ kMercado, kBruno, "2026-06-20 08:00", "2026-07-15 18:00", 1, 1, kSaveiro, "Mes inteiro" });
        Visita({ kPadaria, kAna, "2026-07-03 08:00", "2026-07-03 10:00", 1, 1, kStrada, "Executada" });
        Visita({ kPadaria, kCarla, "2026-07-03 11:00", "2026-07-03 12:00", 2, 0, kSaveiro, "Cancelada" });
    }

    static QString Visitas(TDMRel_SuporteExterno *pModulo, bool pPorVeiculo = false)
    {
        TRptReport &relatorio
            = pPorVeiculo ? *pModulo->ppRep_SuporteExternoVeiculo : *pModulo->ppRep_SuporteExterno;
        pModulo->Preparar();
        return Pdf(pModulo, relatorio);
    }

    // The PDF's text with the typographic ligatures ("ﬁ") a reader finds spelled out.
    static QString Pdf(QObject *pModulo, TRptReport &pRelatorio)
    {
        return TextoPdf(pModulo, pRelatorio, u"Suporte Externo"_s).normalized(QString::NormalizationForm_KC);
    }

    static TDMRel_SuporteExterno *Julho()
    {
        auto *modulo = new TDMRel_SuporteExterno;
        modulo->DataIni = Rtl::EncodeDate(2026, 7, 1);
        modulo->DataFim = Rtl::EncodeDate(2026, 7, 10);
        return modulo;
    }

    template <class T> T *Abrir()
    {
        auto *tela = new T;
        FTela = tela;
        tela->resize(700, 500);
        tela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela));
        return tela;
    }

    static void Digitar(QLineEdit *pEdit, const QString &pTexto)
    {
        pEdit->setFocus();
        pEdit->home(false);
        QTest::keyClicks(pEdit, pTexto);
        QTest::keyClick(pEdit, Qt::Key_Tab);
    }

    QPointer<TfRel_> FTela;

private:
    static constexpr const char *kDados[] = {
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_VENDEDOR, STATUS) values (700, 'JOAO VENDAS "
        "LTDA', "
        "'JOAO', 'S', 1)",
        "update CADASTRO set FK_VENDEDOR = 700 where ID = 500",
        "insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) values (1, 'SC', 4209300, "
        "'LAGES')",
        "insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) values (2, 'SC', 4205407, "
        "'FLORIANOPOLIS')",
        "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, CIDADE, FK_UF_MUNICIPIO_IBGE) values "
        "(900, 500, 0, 'LAGES', 1)",
        "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, CIDADE, FK_UF_MUNICIPIO_IBGE) values "
        "(901, 501, 0, 'FLORIANOPOLIS', 2)",
        "insert into CADASTRO_VEICULO (ID, DESCRICAO, PLACA, MODELO) values (1, 'PICAPE', 'ABC1D23', "
        "'STRADA')",
        "insert into CADASTRO_VEICULO (ID, DESCRICAO, PLACA, MODELO) values (2, 'RESERVA', 'XYZ9K88', "
        "'SAVEIRO')",
    };
};

TEST_F(RelatoriosSuporteExterno, TheHeaderNamesSalespersonCityAndPeriodAndOnlyTheCitysVisitsAreListed)
{
    VisitasDeJulho();
    auto *modulo = Julho();
    modulo->Vendedor = kVendedor;
    modulo->Cidade = kLages;
    const QString texto = Visitas(modulo);
    EXPECT_TRUE(texto.contains(u"RELAÇÃO DE SUPORTE EXTERNO"_s)) << texto.toStdString();
    EXPECT_TRUE(
        texto.contains(u"Clientes do Vendedor: JOAO - Cidade: LAGES - Período: 01/07/2026 à 10/07/2026"_s))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Virada do mes"_s));
    EXPECT_TRUE(texto.contains(u"Executada"_s));
    EXPECT_FALSE(texto.contains(u"FLORIANOPOLIS"_s));
}

TEST_F(RelatoriosSuporteExterno, OtherSalespeoplesVisitsAreListedMasked)
{
    VisitasDeJulho();
    auto *modulo = Julho();
    modulo->Vendedor = kVendedor;
    const QString texto = Visitas(modulo);
    EXPECT_TRUE(texto.contains(u"PADARIA PAO BOM"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Virada do mes"_s));
    EXPECT_FALSE(texto.contains(u"MERCADO BOA COMPRA"_s));
    EXPECT_FALSE(texto.contains(u"Segredo do mercado"_s));
    EXPECT_TRUE(texto.contains(u"**** "_s));
    EXPECT_EQ(texto.count(u"**************"_s), 2) << "the name and the reason of the one visit";
    EXPECT_TRUE(texto.contains(u"Clientes do Vendedor: JOAO - Período: 01/07/2026 à 10/07/2026"_s));
}

TEST_F(RelatoriosSuporteExterno, APeriodMatchesTheStartOrTheEndDayOnlyAndOneDateSetsNoPeriod)
{
    VisitasDeJulho();
    const QString julho = Visitas(Julho());
    EXPECT_TRUE(julho.contains(u"Virada do mes"_s)) << "from 30/06 to 01/07 is a July visit";
    EXPECT_TRUE(julho.contains(u"Segredo do mercado"_s));
    EXPECT_FALSE(julho.contains(u"Mes inteiro"_s)) << "spanning the whole period is not";
    EXPECT_TRUE(julho.contains(u"Data: 30/06/2026"_s)) << julho.toStdString();

    auto *umaData = new TDMRel_SuporteExterno;
    umaData->DataIni = Rtl::EncodeDate(2026, 7, 1);
    const QString todas = Visitas(umaData);
    EXPECT_TRUE(todas.contains(u"Mes inteiro"_s));
    EXPECT_FALSE(todas.contains(u"Período"_s));

    auto *invertido = new TDMRel_SuporteExterno;
    invertido->DataIni = Rtl::EncodeDate(2026, 7, 10);
    invertido->DataFim = Rtl::EncodeDate(2026, 7, 1);
    EXPECT_TRUE(Visitas(invertido).contains(u"Mes inteiro"_s)) << "a reversed period filters nothing here";
}

TEST_F(RelatoriosSuporteExterno, EachFilterKeepsOnlyItsVisits)
{
    VisitasDeJulho();
    const struct {
        const char *Nome;
        std::function<void(TDMRel_SuporteExterno &)> Filtro;
        QStringList Listadas;
    } casos[] = {
        { "agendadas", [](TDMRel_SuporteExterno &m) { m.Status = 1; },
            { u"Virada do mes"_s, u"Segredo do mercado"_s } },
        { "executadas", [](TDMRel_SuporteExterno &m) { m.Status = 2; }, { u"Executada"_s } },
        { "canceladas", [](TDMRel_SuporteExterno &m) { m.Status = 3; }, { u"Cancelada"_s } },
        { "tecnico", [](TDMRel_SuporteExterno &m) { m.Suporte = kBruno; }, { u"Segredo do mercado"_s } },
        { "tecnico ou acompanhante",
            [](TDMRel_SuporteExterno &m) {
                m.Suporte = kCarla;
                m.Acompanhante = kAna;
            },
            { u"Cancelada"_s } },
        { "veiculo", [](TDMRel_SuporteExterno &m) { m.Veiculo = kStrada; },
            { u"Virada do mes"_s, u"Executada"_s } },
        { "cliente", [](TDMRel_SuporteExterno &m) { m.ClienteID = kMercado; }, { u"Segredo do mercado"_s } },
        { "empresa de outra casa", [](TDMRel_SuporteExterno &m) { m.Empresa = 2; }, {} },
    };
    const QStringList todas { u"Virada do mes"_s, u"Segredo do mercado"_s, u"Executada"_s, u"Cancelada"_s };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        auto *modulo = Julho();
        caso.Filtro(*modulo);
        const QString texto = Visitas(modulo);
        for (const QString &visita : todas)
            EXPECT_EQ(texto.contains(visita), caso.Listadas.contains(visita)) << visita.toStdString();
    }
}

TEST_F(RelatoriosSuporteExterno, ScheduledVisitsReadTheirConfirmationInItsColour)
{
    EXPECT_EQ(TDMRel_SuporteExterno::TextoStatus(0, 0), u"Agendado/Nao Confirmado"_s);
    EXPECT_EQ(TDMRel_SuporteExterno::TextoStatus(0, 1), u"Agendado/Confirmado"_s);
    QColor cor;
    TDMRel_SuporteExterno::TextoStatus(0, 0, &cor);
    EXPECT_EQ(cor, QColor(Qt::red));
    TDMRel_SuporteExterno::TextoStatus(0, 1, &cor);
    EXPECT_EQ(cor, QColor(Qt::darkGreen));
    EXPECT_EQ(TDMRel_SuporteExterno::TextoStatus(1, 1, &cor), u"Executado"_s);
    EXPECT_EQ(cor, QColor(Qt::black));

    VisitasDeJulho();
    const QString texto = Visitas(Julho());
    EXPECT_TRUE(texto.contains(u"Agendado/Nao Confirmado"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Agendado/Confirmado"_s));
    EXPECT_TRUE(texto.contains(u"Executado"_s));
    EXPECT_TRUE(texto.contains(u"Cancelado"_s));
}

TEST_F(RelatoriosSuporteExterno, TheVehicleLayoutStartsASectionWheneverTheVehicleChanges)
{
    Visita({ kPadaria, kAna, "2026-07-03 08:00", "2026-07-03 09:00", 0, 0, kStrada, "Primeira" });
    Visita({ kPadaria, kAna, "2026-07-03 10:00", "2026-07-03 11:00", 0, 0, kSaveiro, "Segunda" });
    Visita({ kPadaria, kAna, "2026-07-03 12:00", "2026-07-03 13:00", 0, 0, kStrada, "Terceira" });
    const QString texto = Visitas(Julho(), true);
    EXPECT_TRUE(texto.contains(u"RELAÇÃO DE SUPORTE EXTERNO POR VEÍCULO"_s)) << texto.toStdString();
    EXPECT_EQ(texto.count(u"Veículo: ABC1D23 / STRADA"_s), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(u"Veículo: XYZ9K88 / SAVEIRO"_s), 1);
    EXPECT_EQ(texto.count(u"Data: 03/07/2026"_s), 1);
    EXPECT_TRUE(texto.contains(u"Motorista"_s));
    const QRegularExpression ordem(u"STRADA.*Primeira.*SAVEIRO.*Segunda.*STRADA.*Terceira"_s);
    EXPECT_TRUE(ordem.match(texto).hasMatch()) << texto.toStdString();
}

TEST_F(RelatoriosSuporteExterno, TheServiceOrderReportListsKindFourWithServiceAndAnalyses)
{
    const int ordem = Ticket(kPadaria, 3, kSuporte, u"2026-07-02 08:00"_s, kUsuAna, 0, 4);
    Executar(
        u"update NEW_SUPORTE set FK_TECNICO = %1, DATA_FINAL = '2026-07-02 11:00' where ID = %2"_s.arg(kBruno)
            .arg(ordem));
    Executar(
        u"insert into NEW_SUPORTE_EXTERNO_M (ID, FK_NEW_SUPORTE, CATEGORIA) values (1, %1, 3)"_s.arg(ordem));
    Atender(ordem, kBruno, kUsuAna, kSuporte, u"2026-07-02 08:00"_s, u"2026-07-02 09:00"_s, 1,
        u" Caixa treinado"_s);
    Atender(ordem, kBruno, kUsuAna, kSuporte, u"2026-07-02 10:00"_s, u"2026-07-02 11:00"_s, 1,
        u"Gerente treinado"_s);
    const int outroTipo = Ticket(kMercado, 3, kSuporte, u"2026-07-02 08:00"_s, kUsuAna, 0, 1);
    const int antes = Ticket(kMercado, 3, kSuporte, u"2026-06-02 08:00"_s, kUsuAna, 0, 4);
    Q_UNUSED(outroTipo);
    Q_UNUSED(antes);

    auto *modulo = new TDMRel_SuporteExternoManual;
    modulo->DataIni = Rtl::EncodeDate(2026, 7, 1);
    modulo->DataFim = Rtl::EncodeDate(2026, 7, 10);
    modulo->Preparar();
    const QString texto = Pdf(modulo, *modulo->ppRep_Geral);
    EXPECT_TRUE(texto.contains(u"RELATÓRIO DE ORDEM DE SERVIÇO"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Período: 01/07/2026 à 10/07/2026"_s));
    EXPECT_TRUE(texto.contains(u"%1 - PADARIA PAO BOM"_s.arg(kPadaria)));
    EXPECT_TRUE(texto.contains(u"Treinamento na Empresa"_s));
    EXPECT_TRUE(texto.contains(u"02/07/2026 08:00"_s));
    EXPECT_TRUE(texto.contains(u"Caixa treinado"_s));
    EXPECT_TRUE(texto.contains(u"Gerente treinado"_s));
    EXPECT_FALSE(texto.contains(u"MERCADO BOA COMPRA"_s)) << "another kind and another month are left out";
}

TEST_F(RelatoriosSuporteExterno, TheServiceOrderTechnicianIsAUserMatchedThroughHisEmployee)
{
    const int daAna = Ticket(kPadaria, 3, kSuporte, u"2026-07-02 08:00"_s, kUsuAna, 0, 4);
    const int doBruno = Ticket(kMercado, 3, kSuporte, u"2026-07-03 08:00"_s, kUsuBruno, 0, 4);
    Executar(u"update NEW_SUPORTE set FK_TECNICO = %1 where ID = %2"_s.arg(kAna).arg(daAna));
    Executar(u"update NEW_SUPORTE set FK_TECNICO = %1 where ID = %2"_s.arg(kBruno).arg(doBruno));
    const struct {
        int Tecnico;
        int Usuario;
        bool Padaria;
        bool Mercado;
    } casos[] = { { kUsuAna, 0, true, false }, { kUsuBruno, 0, false, true }, { 0, kUsuBruno, false, true },
        { kUsuCarla, 0, false, false } };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Tecnico * 1000 + caso.Usuario);
        auto *modulo = new TDMRel_SuporteExternoManual;
        modulo->Tecnico = caso.Tecnico;
        modulo->Usuario = caso.Usuario;
        modulo->Preparar();
        const QString texto = Pdf(modulo, *modulo->ppRep_Geral);
        EXPECT_EQ(texto.contains(u"PADARIA PAO BOM"_s), caso.Padaria) << texto.toStdString();
        EXPECT_EQ(texto.contains(u"MERCADO BOA COMPRA"_s), caso.Mercado);
        EXPECT_FALSE(texto.contains(u"Período"_s));
    }
}

TEST_F(RelatoriosSuporteExterno, TheDetailJoinsTheAnalysesLineByLine)
{
    EXPECT_EQ(TDMRel_SuporteExternoManual::Detalhamento(u"  um|dois|tres \n"_s), u"um\ndois\ntres"_s);
    EXPECT_EQ(TDMRel_SuporteExternoManual::Detalhamento(QString()), QString());
}

TEST_F(RelatoriosSuporteExterno, TheVisitsScreenRefusesAReversedPeriodAndPreviewsTheChosenLayout)
{
    VisitasDeJulho();
    auto *tela = Abrir<TfRel_SuporteExterno>();
    EXPECT_EQ(tela->Caption(), u"Relatório de Suporte Externo"_s);
    EXPECT_EQ(tela->CmbBox_Status->currentText(), u"Todos"_s);
    EXPECT_EQ(tela->CmbBox_TipoRelatorio->currentText(), u"Relatório por Data"_s);
    Digitar(tela->MkEd_DataIni, u"10072026"_s);
    Digitar(tela->MkEd_DataFim, u"01072026"_s);
    FDialogos.Dialogos.clear();
    QTest::mouseClick(tela->Btn_Gerar, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !FDialogos.Dialogos.isEmpty(); }));
    EXPECT_TRUE(FDialogos.Dialogos.constFirst().contains(
        u"Data inválida ! A data de inicio deve ser menor ou igual a data final"_s))
        << FDialogos.Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Janelas().isEmpty());

    Digitar(tela->MkEd_DataIni, u"01072026"_s);
    Digitar(tela->BtnEd_Vendedor, QString::number(kVendedor));
    EXPECT_EQ(tela->Lbl_Vendedor->text(), u"JOAO"_s);
    tela->CmbBox_TipoRelatorio->setFocus();
    QTest::keyClick(tela->CmbBox_TipoRelatorio, Qt::Key_Down);
    FDialogos.Dialogos.clear();
    QTest::mouseClick(tela->Btn_Gerar, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return Janelas().size() == 1; }, 30000))
        << FDialogos.Dialogos.join(u'\n').toStdString();
    ASSERT_TRUE(Concluida(Ultima()));
    auto *modulo = qobject_cast<TDMRel_SuporteExterno *>(Ultima()->FDataModule.data());
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->Vendedor, kVendedor);
    EXPECT_EQ(modulo->DataIni, Rtl::EncodeDate(2026, 7, 1));
    EXPECT_EQ(modulo->DataFim, Rtl::EncodeDate(2026, 7, 1));
    EXPECT_TRUE(Ultima()->Caption().contains(u"Relação de Suporte Externo por Veículo"_s))
        << Ultima()->Caption().toStdString();
}

TEST_F(RelatoriosSuporteExterno, TheServiceOrderScreenRefusesAReversedPeriodAndTakesUsers)
{
    auto *tela = Abrir<TfRel_SuporteExternoManual>();
    EXPECT_EQ(tela->Caption(), u"Relatório de Ordem de Serviço"_s);
    Digitar(tela->BtnEd_Tecnico, QString::number(kUsuBruno));
    EXPECT_EQ(tela->Lbl_Tecnico->text(), u"BRUNO"_s);
    Digitar(tela->MkEd_DataIni, u"10072026"_s);
    Digitar(tela->MkEd_DataFim, u"01072026"_s);
    FDialogos.Dialogos.clear();
    QTest::mouseClick(tela->Btn_Gerar, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !FDialogos.Dialogos.isEmpty(); }));
    EXPECT_TRUE(FDialogos.Dialogos.constFirst().contains(
        u"Data inválida ! A data de inicio deve ser menor ou igual a data final"_s));
    EXPECT_TRUE(Janelas().isEmpty());

    Digitar(tela->MkEd_DataIni, u"01072026"_s);
    QTest::mouseClick(tela->Btn_Gerar, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return Janelas().size() == 1; }, 30000))
        << FDialogos.Dialogos.join(u'\n').toStdString();
    ASSERT_TRUE(Concluida(Ultima()));
    auto *modulo = qobject_cast<TDMRel_SuporteExternoManual *>(Ultima()->FDataModule.data());
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->Tecnico, kUsuBruno);
    EXPECT_TRUE(Ultima()->Caption().contains(u"Relação de Ordem de Serviço"_s))
        << Ultima()->Caption().toStdString();
}

} // namespace
