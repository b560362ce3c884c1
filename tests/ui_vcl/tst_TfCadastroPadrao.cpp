// The record-screen frame, on a small screen over a table of its own: what each button and
// shortcut does in each mode, for a user who has the right, lacks it or needs a supervisor's
// login, as a person would use the screen.

#include "../data/tst_TAbsHelpers.h"
#include "AmbienteToolkit.h"

#include "access/TOtr_Usuario.h"
#include "access/TPermissaoPadrao.h"
#include "access/TfLoginSecundarioBase.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

class TCad_Ficha : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.SetPrimaryKeys({ u"ID"_s });
        FDefTabela.TableName = u"FICHA"_s;
        FDefTabela.Generator = u"GEN_FICHA"_s;
        FDefTabela.GeneratorField = u"ID"_s;
        FDefTabela.SQL_Select = u"select F.* from FICHA F where F.ID = :ID"_s;
    }
};

class TCns_Ficha : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int FID = 0;
    QString FNome;

    QString RetornaSQL() override
    {
        const QString filtro = RetornaFiltro();
        return u"select ID, NOME from FICHA"_s + (filtro.isEmpty() ? QString() : u" where "_s + filtro)
            + u" order by ID"_s;
    }
    QString RetornaFiltro() override
    {
        QString filtro;
        if (FID > 0)
            TPN_DataBase::FiltraNro(filtro, u"ID"_s, double(FID), double(FID));
        if (!FNome.isEmpty())
            TPN_DataBase::FiltraStr(filtro, u"NOME"_s, FNome, true);
        return filtro;
    }
    void LimpaFiltro() override
    {
        FID = 0;
        FNome.clear();
    }
};

// A screen that states only its record, query, filters and form.
class TfCad_Ficha : public TfCadastroPadrao {
    Q_OBJECT

public:
    TfCad_Ficha()
    {
        setObjectName(u"fCad_Ficha"_s);
        FCns = TBasePesquisa::Create<TCns_Ficha>(this);
        FCad = TBaseSistema::Create<TCad_Ficha>(this);
        CriarCadastro({
            .Registro = FCad,
            .Consulta = TConsultaCadastro::De(FCns),
            .Colunas = { { u"ID"_s, u"Código"_s }, { u"NOME"_s, u"Nome"_s } },
            .Filtros = Linha { u"Nome"_s, Kit(Ed_Nome, u"Ed_Nome"_s), u"Código"_s,
                Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(TfCadastroPadrao::SoDigitos), BotaoPesquisar(),
                BotaoLimparPesquisa() },
            .Principal = Formulario { { u"Nome"_s, Kit(DBEd_Nome, u"DBEd_Nome"_s) } },
            .FocoConsulta = Ed_Nome,
            .FocoEdicao = DBEd_Nome,
            .NomeExcluir = u"a Ficha"_s,
            .NomeCancelar = u"da Ficha"_s,
        });
        TPN_Interface::SetField(FCad->DataSource(), { u"NOME"_s }, DBEd_Nome);
    }

    TCad_Ficha *FCad = nullptr;
    TCns_Ficha *FCns = nullptr;
    TPNEdit *Ed_Nome = nullptr;
    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *DBEd_Nome = nullptr;

protected:
    void CopiarFiltros() override
    {
        FCns->FNome = Ed_Nome->text().trimmed();
        if (!Ed_Codigo->text().isEmpty())
            FCns->FID = Ed_Codigo->text().toInt();
    }
    void FiltrarPorId(const Variant &pId) override { FCns->FID = pId.AsInteger(); }
    void ValidarGravacao() override
    {
        if (FCad->Campo(u"NOME"_s)->AsString().trimmed().isEmpty())
            throw TExceptionValidacao(u"Informe o nome!"_s);
    }
};

namespace {

constexpr int kOperador = 5;

enum class TModo { Consulta, Inclusao, Edicao };
enum class TDireito { Permitido, Negado, Supervisor, SupervisorRecusado };
// Where a case starts: browsing the list on ANA; inserting with a name typed, none, or one
// the table already has; editing ANA with her name changed; browsing while another screen
// edits ANA.
enum class TInicio { Consulta, Inclusao, InclusaoVazia, InclusaoRepetida, Edicao, EdicaoAlheia };

struct TAcao {
    const char *Alvo; // a button's name; nullptr: the key goes to the focused control
    Qt::Key Tecla; // Qt::Key_unknown: a mouse click on Alvo
};
const TAcao Clicar(const char *pBotao)
{
    return { pBotao, Qt::Key_unknown };
}
const TAcao Tecla(Qt::Key pTecla)
{
    return { nullptr, pTecla };
}
const TAcao Espaco(const char *pBotao)
{
    return { pBotao, Qt::Key_Space };
}

const char *const kBase = "1:ANA|2:BRUNO";

struct TCaso {
    TInicio Inicio;
    TAcao Acao;
    TDireito Direito;
    TModo Modo; // the mode after the action
    const char *Dialogo; // what the one dialog shown said; "" for none
    int Logins; // supervisor logins asked for
    const char *Banco; // the table after the action
};

class CadastroPadrao : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::IniciarParaCadastros(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        FObservador->Executar(
            u"create table FICHA (ID integer not null primary key, NOME varchar(40) unique)"_s);
        FObservador->Executar(u"create generator GEN_FICHA"_s);
        // The supervisor whose login approves what the operator may not do alone.
        const QString hash = Rtl::FromAnsi(TOtr_Usuario::HashSenha("CHEFE123", "a1b2c3d4e"));
        FObservador->Executar(u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, NEW_TIPO_SENHA, NEW_SALT, "
                              "NEW_SENHA) values (7, 'CHEFE', 1, 0, 1, 'a1b2c3d4e', '"_s
            + hash + u"')"_s);
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TSysCfgGlobals::INICIALIZAR();
        TDadosGerais::getInstance().UsuarioAtual().ID = kOperador;
        TPermissaoPadrao::CopiarModulos(&FModulos, &FExcecoes);
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Responder(pDialogo); });
    }

    void TearDown() override
    {
        FTela.reset();
        TPermissaoPadrao::INICIALIZAR();
        TPN_Mensagem::InstalarExibicao({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // Questions are answered yes; a supervisor's login is typed in or cancelled.
    void Responder(TPNForm &pDialogo)
    {
        if (auto *login = qobject_cast<TfLoginSecundarioBase *>(&pDialogo)) {
            ++FLogins;
            if (FDireito == TDireito::Supervisor) {
                if (login->ModoCodigo())
                    login->AlternarModo();
                QTest::keyClicks(login->Ed_Nome, u"CHEFE"_s);
                QTest::keyClicks(login->Ed_Senha, u"CHEFE123"_s);
                login->Confirmar();
            }
            if (login->ModalResult() == mrNone)
                login->Cancelar();
            return;
        }
        QStringList textos;
        if (const auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo))
            textos << excecao->Mensagem();
        for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
            if (!rotulo->text().trimmed().isEmpty())
                textos << rotulo->text();
        FDialogos << textos.join(u' ');
        if (auto *sim = qobject_cast<QAbstractButton *>(pDialogo.FindComponent(u"Btn_Fechar"_s)))
            sim->click();
    }

    void Conceder(TDireito pDireito)
    {
        FDireito = pDireito;
        const TSysPermicao valor = pDireito == TDireito::Permitido ? TSysPermicao::SysPerc_Sim
            : pDireito == TDireito::Negado                         ? TSysPermicao::SysPerc_Nao
                                                                   : TSysPermicao::SysPerc_Login;
        GSysCfg().Usuario(kOperador).PermissaoLista.insert(
            u"TFCAD_FICHA"_s, { TSysPermicao::SysPerc_Sim, valor, valor, valor });
    }

    template <class T> T *Controle(const char *pNome) const
    {
        return qobject_cast<T *>(FTela->FindComponent(QString::fromLatin1(pNome)));
    }

    void Executar(const TAcao &pAcao)
    {
        if (pAcao.Alvo && pAcao.Tecla == Qt::Key_unknown) {
            QTest::mouseClick(Controle<TPNButton>(pAcao.Alvo), Qt::LeftButton);
            return;
        }
        QWidget *alvo = pAcao.Alvo ? Controle<QWidget>(pAcao.Alvo) : QApplication::focusWidget();
        QTest::keyClick(alvo ? alvo : FTela.get(), pAcao.Tecla);
    }

    void Digitar(TPNEdit *pEdit, const QString &pTexto)
    {
        pEdit->setFocus();
        pEdit->selectAll();
        QTest::keyClicks(pEdit, pTexto);
    }

    // Opens a fresh screen and brings it, as a person would, to where the case starts.
    void Preparar(TInicio pInicio, std::unique_ptr<TPNForm> &pOutraTela)
    {
        FObservador->Executar(u"delete from FICHA"_s);
        FObservador->Executar(u"insert into FICHA values (1, 'ANA')"_s);
        FObservador->Executar(u"insert into FICHA values (2, 'BRUNO')"_s);
        FObservador->Executar(u"set generator GEN_FICHA to 2"_s);
        FTela = std::make_unique<TfCad_Ficha>();
        FTela->show();
        QTest::mouseClick(Controle<TPNButton>("BtBtn_Pesquisar"), Qt::LeftButton);
        Conceder(TDireito::Permitido);
        switch (pInicio) {
        case TInicio::Consulta:
            break;
        case TInicio::Inclusao:
        case TInicio::InclusaoVazia:
        case TInicio::InclusaoRepetida:
            QTest::keyClick(FTela->Ed_Nome, Qt::Key_F2);
            if (pInicio != TInicio::InclusaoVazia)
                Digitar(FTela->DBEd_Nome, pInicio == TInicio::Inclusao ? u"CARLA"_s : u"BRUNO"_s);
            break;
        case TInicio::Edicao:
            QTest::keyClick(FTela->Ed_Nome, Qt::Key_F3);
            Digitar(FTela->DBEd_Nome, u"ANA MARIA"_s);
            break;
        case TInicio::EdicaoAlheia:
            pOutraTela = std::make_unique<TPNForm>();
            TCad_Ficha *alheio = TBaseSistema::Create<TCad_Ficha>(pOutraTela.get());
            alheio->LoadFromDB({ Variant(1) });
            alheio->Editar();
            break;
        }
        FDialogos.clear();
        FLogins = 0;
    }

    // What a person sees enabled in each mode.
    void VerificarHabilitados(TModo pModo)
    {
        const bool editando = pModo != TModo::Consulta;
        for (const char *botao : { "Btn_Novo", "Btn_Editar", "Btn_Excluir" })
            EXPECT_EQ(Controle<TPNButton>(botao)->isEnabled(), !editando) << botao;
        for (const char *botao : { "Btn_Gravar", "Btn_Cancelar" })
            EXPECT_EQ(Controle<TPNButton>(botao)->isEnabled(), editando) << botao;
        EXPECT_EQ(FTela->DBEd_Nome->isEnabled(), editando);
        auto *paginas = Controle<TPNPageControl>("PgCtrl_Cadastro");
        EXPECT_EQ(paginas->isTabEnabled(TfCadastroPadrao::PgConsulta), !editando);
        EXPECT_EQ(
            paginas->currentIndex(), editando ? TfCadastroPadrao::PgPrincipal : TfCadastroPadrao::PgConsulta);
        EXPECT_EQ(FTela->EmEdicao(), editando);
        if (editando) {
            // A save that failed leaves the row posted in memory, still marked new or changed.
            const TAbsDtSet &registro = *FTela->FCad->DtSet();
            const auto marca = TRegStatus(registro.FieldByName(TDtSetTemp::RegSt).AsInteger());
            if (pModo == TModo::Inclusao)
                EXPECT_TRUE(registro.State() == dsInsert || marca == RegSt_Inserting);
            else
                EXPECT_TRUE(registro.State() == dsEdit || marca == RegSt_Editing);
        }
    }

    QString Banco()
    {
        return FObservador
            ->Valor(
                u"select list(LINHA, '|') from (select ID || ':' || NOME as LINHA from FICHA order by ID)"_s)
            .AsString();
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    std::unique_ptr<TfCad_Ficha> FTela;
    QList<TSysModulo> FModulos { [] {
        TSysModulo modulo;
        modulo.MODULO = TShortAnsiString<50>(u"TfCad_Ficha"_s);
        return modulo;
    }() };
    QStringList FExcecoes;
    TDireito FDireito = TDireito::Permitido;
    QStringList FDialogos;
    int FLogins = 0;
};

TEST_F(CadastroPadrao, EveryButtonAndShortcutInEveryModeForEveryRight)
{
    using enum TInicio;
    using enum TDireito;
    const char *restrito = "ACESSO RESTRITO!";
    const char *excluir = "Deseja realmente excluir a Ficha?";
    const char *cancelar = "Deseja cancelar a inclusão ou a edição da Ficha?";
    const TCaso casos[] = {
        // New, edit and delete are guarded on every path.
        { Consulta, Clicar("Btn_Novo"), Permitido, TModo::Inclusao, "", 0, kBase },
        { Consulta, Clicar("Btn_Novo"), Negado, TModo::Consulta, restrito, 0, kBase },
        { Consulta, Tecla(Qt::Key_F2), Negado, TModo::Consulta, restrito, 0, kBase },
        { Consulta, Espaco("Btn_Novo"), Negado, TModo::Consulta, restrito, 0, kBase },
        { Consulta, Tecla(Qt::Key_F2), Supervisor, TModo::Inclusao, "", 1, kBase },
        { Consulta, Tecla(Qt::Key_F2), SupervisorRecusado, TModo::Consulta, restrito, 1, kBase },
        { Consulta, Clicar("Btn_Editar"), Permitido, TModo::Edicao, "", 0, kBase },
        { Consulta, Tecla(Qt::Key_F3), Negado, TModo::Consulta, restrito, 0, kBase },
        { Consulta, Clicar("Btn_Editar"), Supervisor, TModo::Edicao, "", 1, kBase },
        { Consulta, Clicar("Btn_Excluir"), Permitido, TModo::Consulta, excluir, 0, "2:BRUNO" },
        { Consulta, Clicar("Btn_Excluir"), Negado, TModo::Consulta, restrito, 0, kBase },
        { Consulta, Espaco("Btn_Excluir"), Negado, TModo::Consulta, restrito, 0, kBase },
        { Consulta, Espaco("Btn_Excluir"), Supervisor, TModo::Consulta, excluir, 1, "2:BRUNO" },
        { Consulta, Clicar("Btn_Excluir"), SupervisorRecusado, TModo::Consulta, restrito, 1, kBase },
        // Save and cancel are idle while browsing.
        { Consulta, Tecla(Qt::Key_F10), Permitido, TModo::Consulta, "", 0, kBase },
        { Consulta, Tecla(Qt::Key_F9), Permitido, TModo::Consulta, "", 0, kBase },
        // A record another screen edits is refused.
        { EdicaoAlheia, Tecla(Qt::Key_F3), Permitido, TModo::Consulta, "Registro em edição em outra tela", 0,
            kBase },
        // Inserting.
        { Inclusao, Tecla(Qt::Key_F10), Permitido, TModo::Consulta, "", 0, "1:ANA|2:BRUNO|3:CARLA" },
        { Inclusao, Clicar("Btn_Gravar"), Negado, TModo::Consulta, "", 0, "1:ANA|2:BRUNO|3:CARLA" },
        // A save that raises, in a rule or in the write, leaves the screen inserting.
        { InclusaoVazia, Tecla(Qt::Key_F10), Permitido, TModo::Inclusao, "Informe o nome!", 0, kBase },
        { InclusaoRepetida, Tecla(Qt::Key_F10), Permitido, TModo::Inclusao, "Este registro já foi gravado por outro usuário", 0, kBase },
        { Inclusao, Tecla(Qt::Key_F9), Permitido, TModo::Consulta, cancelar, 0, kBase },
        { Inclusao, Tecla(Qt::Key_F2), Permitido, TModo::Inclusao, "", 0, kBase },
        { Inclusao, Tecla(Qt::Key_F3), Negado, TModo::Inclusao, "", 0, kBase },
        // Editing.
        { Edicao, Tecla(Qt::Key_F10), Permitido, TModo::Consulta, "", 0, "1:ANA MARIA|2:BRUNO" },
        { Edicao, Clicar("Btn_Cancelar"), Permitido, TModo::Consulta, cancelar, 0, kBase },
        { Edicao, Tecla(Qt::Key_F2), Negado, TModo::Edicao, "", 0, kBase },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(testing::Message()
            << "start " << int(caso.Inicio) << ", " << (caso.Acao.Alvo ? caso.Acao.Alvo : "") << " key "
            << int(caso.Acao.Tecla) << ", right " << int(caso.Direito));
        std::unique_ptr<TPNForm> outraTela;
        Preparar(caso.Inicio, outraTela);
        Conceder(caso.Direito);
        Executar(caso.Acao);
        VerificarHabilitados(caso.Modo);
        const QString dialogo = QString::fromUtf8(caso.Dialogo);
        if (dialogo.isEmpty())
            EXPECT_TRUE(FDialogos.isEmpty()) << FDialogos.join(u'/').toStdString();
        else
            EXPECT_TRUE(FDialogos.size() == 1 && FDialogos.first().contains(dialogo))
                << FDialogos.join(u'/').toStdString();
        EXPECT_EQ(FLogins, caso.Logins);
        EXPECT_EQ(Banco(), QString::fromUtf8(caso.Banco));
    }
}

// The search page: F4 clears the filters and closes the list; a double click opens the row.
TEST_F(CadastroPadrao, SearchClearsWithF4AndOpensTheRowOnADoubleClick)
{
    std::unique_ptr<TPNForm> semOutra;
    Preparar(TInicio::Consulta, semOutra);
    QTest::keyClicks(FTela->Ed_Nome, u"BRUNO"_s);
    QTest::mouseClick(Controle<TPNButton>("BtBtn_Pesquisar"), Qt::LeftButton);
    ASSERT_EQ(FTela->FCns->QuantidadeRegistros(), 1) << FTela->FCns->RetornaSQL().toStdString();
    auto *grade = Controle<TPNGrid>("Grd_Grade");
    // Binding keeps the grid quiet for a moment after the list opens.
    ASSERT_TRUE(QTest::qWaitFor([grade] { return grade->model() && grade->model()->rowCount() == 1; }));
    EXPECT_EQ(grade->model()->headerData(1, Qt::Horizontal).toString(), u"Nome"_s);
    const QPoint celula = grade->visualRect(grade->model()->index(0, 1)).center();
    // A person's double click: press, release, and the second press Qt reports as a double click.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula);
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula);
    EXPECT_EQ(Controle<TPNPageControl>("PgCtrl_Cadastro")->currentIndex(), TfCadastroPadrao::PgPrincipal);
    // The record page shows the row once its fields are bound, which a loaded machine may delay.
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBEd_Nome->text() == u"BRUNO"_s; }))
        << FTela->DBEd_Nome->text().toStdString();
    EXPECT_FALSE(FTela->DBEd_Nome->isEnabled());

    QTest::mouseClick(Controle<TPNPageControl>("PgCtrl_Cadastro")->tabBar(), Qt::LeftButton, {},
        Controle<TPNPageControl>("PgCtrl_Cadastro")->tabBar()->tabRect(0).center());
    QTest::keyClick(FTela->Ed_Nome, Qt::Key_F4);
    EXPECT_EQ(FTela->Ed_Nome->text(), QString());
    EXPECT_FALSE(FTela->FCns->DtSet()->Active());
    EXPECT_EQ(FTela->focusWidget(), FTela->Ed_Nome);
}

// The screen stays open while a record is being edited, and closes once it is saved.
TEST_F(CadastroPadrao, ClosingIsRefusedWhileEditing)
{
    std::unique_ptr<TPNForm> semOutra;
    Preparar(TInicio::Edicao, semOutra);
    FTela->close();
    EXPECT_TRUE(FTela->isVisible());
    QTest::keyClick(FTela->DBEd_Nome, Qt::Key_F10);
    FTela->close();
    EXPECT_FALSE(FTela->isVisible());
    EXPECT_TRUE(FDialogos.isEmpty()) << FDialogos.join(u'/').toStdString();
}

// A code edit keeps the digits of whatever reaches it, however it comes in. Ctrl+V is a typed
// character to the key filter, which takes digits and Backspace only, so it is refused there
// as it always was; the paste of the keyboard's other shortcut lands filtered.
TEST_F(CadastroPadrao, ADigitsOnlyFieldKeepsTheDigitsOfTypedPastedAndDroppedText)
{
    std::unique_ptr<TPNForm> semOutra;
    Preparar(TInicio::Consulta, semOutra);
    TPNEdit *codigo = FTela->Ed_Codigo;
    const auto colar = [codigo](Qt::Key pTecla, Qt::KeyboardModifiers pModificador) {
        return [=] {
            QApplication::clipboard()->setText(u"12a-3"_s);
            QTest::keyClick(codigo, pTecla, pModificador);
        };
    };
    const struct {
        const char *Caminho;
        std::function<void()> Entrar;
        const char *Fica;
    } caminhos[] = {
        { "typed", [codigo] { QTest::keyClicks(codigo, u"12a-3"_s); }, "123" },
        { "Ctrl+V", colar(Qt::Key_V, Qt::ControlModifier), "" },
        { "pasted with Shift+Insert", colar(Qt::Key_Insert, Qt::ShiftModifier), "123" },
        { "dropped",
            [codigo] {
                QMimeData arrastado;
                arrastado.setText(u"12a-3"_s);
                const QPointF ponto = codigo->rect().center();
                QDragEnterEvent entrada(ponto.toPoint(), Qt::CopyAction, &arrastado, Qt::LeftButton, {});
                QApplication::sendEvent(codigo, &entrada);
                QDragMoveEvent movimento(ponto.toPoint(), Qt::CopyAction, &arrastado, Qt::LeftButton, {});
                QApplication::sendEvent(codigo, &movimento);
                QDropEvent soltura(ponto, Qt::CopyAction, &arrastado, Qt::LeftButton, {});
                QApplication::sendEvent(codigo, &soltura);
            },
            "123" },
        { "set from the clipboard by code",
            [codigo] {
                QApplication::clipboard()->setText(u"12a-3"_s);
                codigo->setText(QApplication::clipboard()->text());
            },
            "123" },
    };
    for (const auto &caminho : caminhos) {
        SCOPED_TRACE(caminho.Caminho);
        codigo->clear();
        codigo->setFocus();
        caminho.Entrar();
        EXPECT_EQ(codigo->text(), QString::fromLatin1(caminho.Fica));
    }
    // The digits search as the code they make.
    codigo->setText(u"2"_s);
    QTest::mouseClick(Controle<TPNButton>("BtBtn_Pesquisar"), Qt::LeftButton);
    EXPECT_EQ(FTela->FCns->QuantidadeRegistros(), 1);
    EXPECT_TRUE(FDialogos.isEmpty()) << FDialogos.join(u'/').toStdString();
}

// Text that cannot fit its column: the bound edit stops at the column's length, and a search
// for a name longer than any index key lists nothing and says so in Portuguese.
TEST_F(CadastroPadrao, TextBeyondItsColumnIsKeptFromTheEditAndFindsNothing)
{
    std::unique_ptr<TPNForm> semOutra;
    Preparar(TInicio::Inclusao, semOutra);
    EXPECT_EQ(FTela->DBEd_Nome->maxLength(), 40);
    FTela->DBEd_Nome->selectAll();
    QApplication::clipboard()->setText(QString(45, u'C'));
    QTest::keyClick(FTela->DBEd_Nome, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FTela->DBEd_Nome->text(), QString(40, u'C'));
    QTest::keyClick(FTela->DBEd_Nome, Qt::Key_F10);
    EXPECT_EQ(Banco(), u"1:ANA|2:BRUNO|3:"_s + QString(40, u'C'));

    QTest::mouseClick(Controle<TPNPageControl>("PgCtrl_Cadastro")->tabBar(), Qt::LeftButton, {},
        Controle<TPNPageControl>("PgCtrl_Cadastro")->tabBar()->tabRect(0).center());
    FTela->Ed_Nome->setFocus();
    QApplication::clipboard()->setText(QString(100000, u'A'));
    QTest::keyClick(FTela->Ed_Nome, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(Controle<TPNButton>("BtBtn_Pesquisar"), Qt::LeftButton);
    EXPECT_EQ(FTela->FCns->QuantidadeRegistros(), 0);
    ASSERT_EQ(FDialogos.size(), 1);
    EXPECT_TRUE(
        FDialogos[0].startsWith(u"O texto informado é maior do que o campo permite. Por favor, verifique."_s))
        << FDialogos[0].toStdString();
}

} // namespace

#include "tst_TfCadastroPadrao.moc"
