#include "AmbienteToolkit.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNControles.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class InterfaceValidacao : public ::testing::Test {
protected:
    // The parameterised suite shares this fixture; the toolkit starts once per program.
    static void SetUpTestSuite()
    {
        [[maybe_unused]] static const bool iniciado = (TestToolkit::Iniciar(), true);
    }

    void SetUp() override
    {
        FTela.show();
        FTela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FTela));
    }

    // A date edit as screens make them: the field's mask on an edit of the screen.
    TPNMaskEdit *EditData(const QString &pNome, const QString &pTexto)
    {
        auto *edit = FTela.Criar<TPNMaskEdit>(pNome);
        edit->setInputMask(QStringLiteral("00/00/0000; "));
        edit->setText(pTexto);
        edit->show();
        return edit;
    }

    static QString Mensagem(const std::function<void()> &pValidar)
    {
        try {
            pValidar();
        } catch (const TExceptionValidacao &erro) {
            return erro.Message();
        }
        return QString();
    }

    TPNForm FTela;
};

struct TCasoData {
    const char *Texto;
    const char *Mensagem;
};

class ValidacaoDeData : public InterfaceValidacao, public ::testing::WithParamInterface<TCasoData> { };

} // namespace

TEST_P(ValidacaoDeData, DatesOutsideTheYearsOfTheSystemOrImpossibleAreRefused)
{
    for (const bool semBloquear : { false, true }) {
        TPNMaskEdit *edit = EditData(QStringLiteral("Ed_Data"), QString::fromLatin1(GetParam().Texto));
        FTela.setFocus();
        const QString mensagem = Mensagem([&] {
            semBloquear ? TPN_Interface::ExitDateValidSemBloquear(edit) : TPN_Interface::ExitDateValid(edit);
        });
        EXPECT_EQ(mensagem, QString::fromUtf8(GetParam().Mensagem));
        if (!mensagem.isEmpty()) {
            EXPECT_TRUE(edit->hasFocus());
            EXPECT_EQ(edit->text() == QStringLiteral("//"), semBloquear) << "cleared only without blocking";
        }
        delete edit;
    }
}

INSTANTIATE_TEST_SUITE_P(Datas, ValidacaoDeData,
    ::testing::Values(TCasoData { "31122100", "" }, TCasoData { "01011900", "" }, TCasoData { "", "" },
        TCasoData { "01012101", "Data invalida!" }, TCasoData { "31121899", "Data invalida!" },
        TCasoData { "32012024", "Data invalida!" }));

TEST_F(InterfaceValidacao, APeriodNeedsItsStartBeforeItsEndAndAStartWhenItHasAnEnd)
{
    struct TCaso {
        const char *Inicio;
        const char *Fim;
        const char *Mensagem;
        const char *Focado;
    };
    const TCaso casos[] = {
        { "10052024", "09052024", "Data de início deve ser menor ou igual a data final!", "Ed_Fim" },
        { "09052024", "09052024", "", "" },
        { "", "", "", "" },
        { "", "09052024", "Data de início deve ser menor ou igual a data final!", "Ed_Inicio" },
    };
    for (const TCaso &caso : casos) {
        TPNMaskEdit *inicio = EditData(QStringLiteral("Ed_Inicio"), QString::fromLatin1(caso.Inicio));
        TPNMaskEdit *fim = EditData(QStringLiteral("Ed_Fim"), QString::fromLatin1(caso.Fim));
        FTela.setFocus();
        EXPECT_EQ(Mensagem([&] { TPN_Interface::ExitValidarPeriodo(inicio, fim); }),
            QString::fromUtf8(caso.Mensagem))
            << caso.Inicio << "-" << caso.Fim;
        if (*caso.Focado)
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(caso.Focado));
        delete inicio;
        delete fim;
    }
    QObject naoEdit;
    EXPECT_THROW(TPN_Interface::ExitValidarPeriodo(&naoEdit, &naoEdit), TExceptionErroInterno);
}

TEST_F(InterfaceValidacao, TimesAndDateTimesAreWrittenBackOrRefused)
{
    auto *hora = FTela.Criar<TPNEdit>(QStringLiteral("Ed_Hora"));
    hora->setText(QStringLiteral("9:5"));
    TPN_Interface::ExitTimeValid(hora);
    EXPECT_EQ(hora->text(), QStringLiteral("09:05"));
    hora->setText(QStringLiteral(":"));
    TPN_Interface::ExitTimeValid(hora);
    hora->setText(QStringLiteral("25:00"));
    EXPECT_EQ(Mensagem([&] { TPN_Interface::ExitTimeValid(hora); }), QStringLiteral("Hora invalida!"));

    auto *dataHora = FTela.Criar<TPNEdit>(QStringLiteral("Ed_DataHora"));
    TPN_Interface::ExitDateTimeValid(dataHora);
    dataHora->setText(QStringLiteral("xx"));
    EXPECT_EQ(
        Mensagem([&] { TPN_Interface::ExitDateTimeValid(dataHora); }), QStringLiteral("Data/Hora invalida!"));
}

TEST_F(InterfaceValidacao, EnablingReachesBoundControlsAndMemoWrappersOnly)
{
    TAbsMemDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
    dados.CreateDataSet();
    TAbsDtSrc fonte;
    fonte.SetDataSet(&dados);
    auto *ligado = FTela.Criar<TPNEdit>(QStringLiteral("Ed_Ligado"));
    auto *solto = FTela.Criar<TPNEdit>(QStringLiteral("Ed_Solto"));
    auto *painel = FTela.Criar<TPNPanel>(QStringLiteral("Pn_Painel"));
    auto *noPainel = FTela.Criar<TPNEdit>(QStringLiteral("Ed_NoPainel"), painel);
    for (TPNEdit *edit : { ligado, noPainel })
        TPN_Interface::SetField(&fonte, { QStringLiteral("NOME") }, edit);

    TPN_Interface::HabilitaCampos(&FTela, false);
    EXPECT_FALSE(ligado->isEnabled());
    EXPECT_TRUE(solto->isEnabled());
    EXPECT_TRUE(noPainel->isEnabled());

    TPN_Interface::ValidaCampos(&FTela);
    EXPECT_EQ(ligado->palette().color(QPalette::Base), QColor(255, 149, 149));
    EXPECT_NE(solto->palette().color(QPalette::Base), QColor(255, 149, 149));

    auto *filtro = FTela.Criar<TPNButtonEdit>(QStringLiteral("Ed_Filtro"));
    auto *filtroAtivo = FTela.Criar<TPNMaskEdit>(QStringLiteral("Ed_FiltroAtivo"));
    filtro->setText(QStringLiteral("a"));
    filtroAtivo->setText(QStringLiteral("b"));
    filtro->setEnabled(false);
    TPN_Interface::LimpaFiltros(&FTela);
    EXPECT_EQ(filtro->text(), QString());
    EXPECT_EQ(filtroAtivo->text(), QStringLiteral("b"));

    TPN_Interface::VisibleCampos(&FTela, false);
    EXPECT_FALSE(painel->isVisibleTo(&FTela));
    EXPECT_TRUE(noPainel->isVisibleTo(painel));
}
