// The time clock of the demonstration database, tried as its staff would: the support
// technician (user SUPORTE) sees the weekday lines of her schedule with their workload in the
// personal settings and gets the hour-bank entries of "Relatórios"; the analyst (user
// ANALISTA) sees his shifts of the chosen month; both employees' records pass every check of
// a save as the demonstration stores them.

#include "../shell/tst_TelaConfiguracao.h"
#include "../ui_vcl/MenusTeste.h"

#include "agenda/TCad_Funcionario.h"
#include "agenda/TCad_REPHorario.h"
#include "agenda/TfCfg_ConfiguracaoUsuario.h"
#include "config/TSysCfgGlobals.h"
#include "data/TAbsDtSet.h"
#include "data/TDbSchema.h"
#include "widgets/TPNControles.h"
#include "shell/TOtr_MainController.h"

#include <QDate>
#include <QHeaderView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The entries a main window would get, as "path|item".
class TMenusRegistrados : public TestToolkit::TMenusTeste {
public:
    void CriarMenu(const QStringList &pCaminho, const QString &pNome, bool) override
    {
        Itens << pCaminho.join(u" > "_s) + u'|' + pNome;
    }
    void CriarMenu(const QStringList &pCaminho, const QString &, const QString &pNome, bool pVisivel) override
    {
        CriarMenu(pCaminho, pNome, pVisivel);
    }
    void ShowForm(QPointer<QObject> &, const QString &) override { }
    QStringList Itens;
};

QStringList MenusDoUsuario()
{
    TOtr_MainController::INICIALIZAR();
    TMenusRegistrados menus;
    TOtr_MainController::getInstance()->SetMenus(&menus);
    return menus.Itens;
}

const QStringList kMenusDoPonto { u"Relatórios > Banco de Horas|Mn_RelBancoHoras"_s,
    u"Relatórios > Batidas do Ponto|Mn_RelBatidasPonto"_s };

QString &BancoDemonstracao()
{
    static QString caminho;
    return caminho;
}

// The settings screens' ground, on the demonstration database instead of its own rows.
class PontoDemonstracao : public TestSupport::TTelaConfiguracao {
protected:
    static void SetUpTestSuite()
    {
        TTelaConfiguracao::SetUpTestSuite();
        // The schema, then the demonstration's rows as the project's own tool applies them.
        BancoDemonstracao() = TestSupport::TestDatabase::NewDatabase();
        auto anexo = TestSupport::TestDatabase::Connect(BancoDemonstracao());
        TDbSchema::ApplyFolder(*anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(u"demo"_s));
    }

    void SetUp() override
    {
        ASSERT_FALSE(BancoDemonstracao().isEmpty());
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), BancoDemonstracao()));
        TSysCfgGlobals::INICIALIZAR();
        // Nobody answers a dialog here; the test's user has no permissions loaded.
        TPN_Mensagem::InstalarExibicao([](TPNForm &) {});
    }

    void TearDown() override
    {
        FTela.reset();
        TTelaConfiguracao::TearDown();
    }

    void Entrar(const QString &pUsuario)
    {
        const QList<Variant> usuario = TBaseDadosPadrao::BD()->GetLookup(Variant(pUsuario), u"NOME"_s,
            u"SYS_USUARIO"_s, QStringList { u"ID"_s, u"FK_FUNCIONARIO"_s }, {}, nullptr, false);
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID = usuario[0].AsInteger();
        logado.Nome = pUsuario;
        logado.Tipo = TUsuarioTipo::UsTp_Usuario;
        logado.Funcionario = usuario[1];
    }

    void AbrirConfiguracoes()
    {
        FTela = std::make_unique<TfCfg_ConfiguracaoUsuario>();
        FTela->show();
        QCoreApplication::processEvents();
    }

    // The page "Horários" and its sub-page, clicked as a person would.
    TPNPageControl *AbrirHorarios(const char *pPagina)
    {
        TPNPageControl *principal = FTela->Paginas();
        QTest::mouseClick(principal->tabBar(), Qt::LeftButton, {}, principal->tabBar()->tabRect(2).center());
        EXPECT_EQ(principal->tabText(principal->currentIndex()), u"Horários"_s);
        auto *horarios = Controle<TPNPageControl>("PgCtrl_Horarios");
        const int pagina = horarios->indexOf(Controle<QWidget>(pPagina));
        EXPECT_TRUE(horarios->isTabVisible(pagina)) << pPagina;
        QTest::mouseClick(
            horarios->tabBar(), Qt::LeftButton, {}, horarios->tabBar()->tabRect(pagina).center());
        EXPECT_EQ(horarios->currentIndex(), pagina) << pPagina;
        return horarios;
    }

    template <class T> T *Controle(const char *pNome) const
    {
        return qobject_cast<T *>(FTela->FindComponent(QString::fromLatin1(pNome)));
    }

    // The cells of one grid row, left to right as the user sees them.
    static QStringList Linha(TPNGrid &pGrade, int pLinha)
    {
        QStringList celulas;
        for (int i = 0; i < pGrade.model()->columnCount(); ++i)
            celulas << pGrade.model()
                           ->index(pLinha, pGrade.horizontalHeader()->logicalIndex(i))
                           .data()
                           .toString();
        return celulas;
    }

    static QStringList Cabecalhos(TPNGrid &pGrade)
    {
        QStringList titulos;
        for (int i = 0; i < pGrade.model()->columnCount(); ++i)
            titulos << pGrade.model()->headerData(i, Qt::Horizontal).toString();
        return titulos;
    }

    std::unique_ptr<TfCfg_ConfiguracaoUsuario> FTela;
};

TEST_F(PontoDemonstracao, TheSupportTechnicianSeesHerWeekAndTheHourBankReports)
{
    Entrar(u"SUPORTE"_s);
    const QStringList menus = MenusDoUsuario();
    for (const QString &item : kMenusDoPonto)
        EXPECT_TRUE(menus.contains(item)) << item.toStdString();
    AbrirConfiguracoes();
    TPNPageControl *horarios = AbrirHorarios("TbSht_HorarioDias");
    EXPECT_FALSE(horarios->isTabVisible(horarios->indexOf(Controle<QWidget>("TbSht_Turnos"))));
    auto *grade = Controle<TPNGrid>("Grd_HorarioDias");
    ASSERT_TRUE(QTest::qWaitFor([&] { return grade->model()->rowCount() == 5; }));
    EXPECT_FALSE(Cabecalhos(*grade).contains(u"ERRO"_s)) << "the line's flags are no columns";
    EXPECT_EQ(Linha(*grade, 0).mid(0, 8),
        (QStringList { u"Segunda"_s, u"08:00"_s, u"12:00"_s, u"13:30"_s, u"18:00"_s, QString(), QString(),
            u"08:30"_s }));
    SalvarFigura(*FTela, u"PontoDemonstracao_Suporte"_s);
}

TEST_F(PontoDemonstracao, TheAnalystSeesHisShiftsOfTheChosenMonthAndNoHourBank)
{
    Entrar(u"ANALISTA"_s);
    const QStringList menus = MenusDoUsuario();
    for (const QString &item : kMenusDoPonto)
        EXPECT_FALSE(menus.contains(item)) << "his schedule keeps no hour bank: " << item.toStdString();
    AbrirConfiguracoes();
    AbrirHorarios("TbSht_Turnos");
    // The month and year typed: every day from tomorrow on lies within the next 30 days.
    const QDate amanha = QDate::currentDate().addDays(1);
    Controle<TPNComboBox>("CmbBox_Mes")->setCurrentIndex(amanha.month());
    auto *ano = Controle<QLineEdit>("Ed_TurnoAno");
    ano->selectAll();
    QTest::keyClicks(ano, QString::number(amanha.year()));
    QTest::mouseClick(Controle<QWidget>("Btn_FiltrarTurnos"), Qt::LeftButton);
    TCad_REPHorarioGrade *turnos = FTela->CadastroGrade();
    ASSERT_FALSE(turnos->DtSet()->IsEmpty());
    auto *grade = Controle<TPNGrid>("Grd_Turnos");
    ASSERT_TRUE(QTest::qWaitFor([&] { return grade->model()->rowCount() == turnos->DtSet()->RecordCount(); }))
        << grade->model()->rowCount() << " rows shown of " << turnos->DtSet()->RecordCount();
    for (turnos->DtSet()->First(); !turnos->DtSet()->Eof(); turnos->DtSet()->Next())
        EXPECT_EQ(Rtl::ToQDate(turnos->Campo(u"DIA"_s)->AsDateTime()).month(), amanha.month());
    ASSERT_TRUE(turnos->DtSet()->Locate(u"DIA"_s, Variant::DateTime(Rtl::FromQDate(amanha))));
    EXPECT_EQ(turnos->Campo(u"ENTRADA1"_s)->DisplayText(), u"22:00"_s);
    EXPECT_EQ(turnos->Campo(u"SAIDA1"_s)->DisplayText(), u"02:00"_s);
    EXPECT_EQ(turnos->Campo(u"CARGA_HORARIA"_s)->DisplayText(), u"04:00"_s)
        << "the night shift ends next day";
    SalvarFigura(*FTela, u"PontoDemonstracao_Analista"_s);
}

TEST_F(PontoDemonstracao, TheDemonstrationStaffPassEveryCheckOfASave)
{
    for (const QString &usuario : { u"SUPORTE"_s, u"ANALISTA"_s }) {
        Entrar(usuario);
        std::unique_ptr<TCad_Funcionario> funcionario(TBaseSistema::Create<TCad_Funcionario>(nullptr));
        auto *dados = TBaseSistema::Create<TCad_CadastroFuncionario>(funcionario.get());
        auto *relogios = TBaseSistema::Create<TCad_FuncionarioREP>(funcionario.get());
        const Variant id = TDadosGerais::getInstance().UsuarioAtual().Funcionario;
        funcionario->LoadFromDB({ id });
        dados->LoadFromDB({ id });
        relogios->LoadFromDB({ id });
        ASSERT_EQ(relogios->DtSet()->RecordCount(), 1) << usuario.toStdString();
        funcionario->Editar();
        dados->Editar();
        relogios->Editar();
        relogios->SetMatriculaVerificar(Variant::Null());
        EXPECT_NO_THROW(funcionario->Gravar()) << usuario.toStdString();
        EXPECT_FALSE(dados->Campo(u"PIS"_s)->IsNull());
        funcionario->Cancelar();
    }
}

} // namespace
