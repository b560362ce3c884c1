// The support view of a company group on an embedded database: the search, the group page
// opened from the list and through GetGrupo, and nothing on it that can be changed.

#include "ClienteSuporteTeste.h"

#include "customers/TCad_EmpresasGrupo.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "shell/TRegistroTelas.h"
#include "support/customer/TfCad_EmpresasGrupoSuporte.h"
#include "support/desk/TOpcoesSuporte.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QMenu>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class TelaGrupoSuporte : public TestClienteSuporte::TBaseClienteSuporte {
protected:
    void SetUp() override
    {
        TBaseClienteSuporte::SetUp();
        // Group 10's head office is 40; 12 is inactive and has neither members nor head office;
        // 41 leaves the active parties.
        Executar({ "insert into CADASTRO_GRUPO_MATRIZ (ID, FK_GRUPO, FK_CADASTRO_MATRIZ) values (1, 10, 40)",
            "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS, TIPO_ATENDIMENTO) values (12, 'ANTIGO "
            "GRUPO', 2, 0)",
            "update CADASTRO set STATUS = 2 where ID = 41",
            "update CADASTRO set OUTRAS_OBSERVACOES = 'Servidor na matriz' where ID = 40" });
        FTela = std::make_unique<TfCad_EmpresasGrupoSuporte>();
        FTela->resize(1100, 700);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        FTela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    }

    void TearDown() override
    {
        if (FTela && FTela->Cadastro()->DtSet()->State() != dsBrowse)
            FTela->Cadastro()->Cancelar();
        FTela.reset();
        TBaseClienteSuporte::TearDown();
    }

    template <class T> T *Controle(const char *pNome) const
    {
        T *controle = FTela->findChild<T *>(QString::fromLatin1(pNome));
        EXPECT_TRUE(controle) << pNome;
        return controle;
    }

    // The bound controls and grids show the records once the data layer lets them again.
    void Esperar() const
    {
        const TDataSet *dados[] = { FTela->Consulta()->DtSet(), FTela->Cadastro()->DtSet(),
            FTela->CadastroGrupoItem()->DtSet(), FTela->CadastroGrupoMatriz()->DtSet() };
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (const TDataSet *conjunto : dados)
                if (conjunto && conjunto->ControlsDisabled())
                    return false;
            return true;
        }));
        QCoreApplication::processEvents();
    }

    QString Pagina() const
    {
        auto *paginas = Controle<TPNPageControl>("PgCtrl_Cadastro");
        return paginas->tabText(paginas->currentIndex());
    }

    void Pesquisar(const QString &pDescricao, const QString &pCodigo)
    {
        for (const auto &[nome, texto] :
            { std::pair { "Ed_Descricao", pDescricao }, std::pair { "Ed_Codigo", pCodigo } }) {
            auto *edit = Controle<TPNEdit>(nome);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, texto);
        }
        QTest::mouseClick(Controle<TPNButton>("BtBtn_Pesquisar"), Qt::LeftButton);
        Esperar();
    }

    QStringList Coluna(const char *pGrade, const QString &pCampo) const
    {
        Esperar();
        QStringList textos;
        auto *grade = Controle<TPNGrid>(pGrade);
        const int coluna = TPNGridDataLink::De(grade)->ColunaDoCampo(pCampo);
        EXPECT_GE(coluna, 0) << pCampo.toStdString();
        for (int linha = 0; linha < grade->model()->rowCount(); ++linha)
            textos << grade->model()->index(linha, coluna).data().toString();
        return textos;
    }

    QString Texto(const char *pNome) const
    {
        Esperar();
        return Controle<QLineEdit>(pNome)->text();
    }

    std::unique_ptr<TfCad_EmpresasGrupoSuporte> FTela;
};

TEST_F(TelaGrupoSuporte, ABlankSearchListsEveryGroupByDescriptionAndADoubleClickOpensOne)
{
    EXPECT_EQ(FTela->windowTitle(), u":: Grupo de empresas"_s);
    EXPECT_EQ(Pagina(), u"Consulta"_s);
    EXPECT_TRUE(Controle<TPNEdit>("Ed_Codigo")->hasFocus());
    Pesquisar(QString(), QString());
    EXPECT_EQ(Coluna("Grd_Consulta", u"DESCRICAO"_s),
        QStringList({ u"ANTIGO GRUPO"_s, u"GRUPO GAMA"_s, u"GRUPO PAO"_s }));
    EXPECT_EQ(
        Coluna("Grd_Consulta", u"RAZAO_SOCIAL"_s), QStringList({ QString(), QString(), u"PADARIA ALFA"_s }));
    Pesquisar(u"pao"_s, QString());
    EXPECT_EQ(Coluna("Grd_Consulta", u"DESCRICAO"_s), QStringList({ u"GRUPO PAO"_s }));
    Pesquisar(QString(), u"11"_s);
    ASSERT_EQ(Coluna("Grd_Consulta", u"DESCRICAO"_s), QStringList({ u"GRUPO GAMA"_s }));
    auto *grade = Controle<TPNGrid>("Grd_Consulta");
    const QPoint centro = grade
                              ->visualRect(grade->model()->index(
                                  0, TPNGridDataLink::De(grade)->ColunaDoCampo(u"DESCRICAO"_s)))
                              .center();
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, centro);
    EXPECT_EQ(Pagina(), u"Principal"_s);
    EXPECT_EQ(Texto("DBEd_Descricao"), u"GRUPO GAMA"_s);
    EXPECT_EQ(Coluna("Grd_Empresas", u"RAZAO_SOCIAL"_s), QStringList({ u"MERCADO GAMA"_s }));
}

TEST_F(TelaGrupoSuporte, GetGrupoFromTheSearchPageShowsTheGroupItsActiveMembersAndHeadOffice)
{
    FTela->GetGrupo(10);
    EXPECT_EQ(Pagina(), u"Principal"_s);
    EXPECT_EQ(Texto("DBEd_Codigo"), u"10"_s);
    EXPECT_EQ(Texto("DBEd_Descricao"), u"GRUPO PAO"_s);
    EXPECT_EQ(Texto("DBBtnEd_EmpresaMatriz"), u"40"_s);
    Esperar();
    EXPECT_EQ(Controle<TPNLabel>("DBLbl_EmpresaMatriz")->text(), u"PADARIA ALFA"_s);
    EXPECT_EQ(
        Coluna("Grd_Empresas", u"RAZAO_SOCIAL"_s), QStringList({ u"PADARIA ALFA"_s, u"LOJA EPSILON"_s }))
        << "41 is no longer active";
    EXPECT_EQ(Coluna("Grd_Empresas", u"LKP_OUTRAS_OBS"_s).value(0), u"Servidor na matriz"_s);
    for (const char *controle :
        { "DBEd_Codigo", "DBEd_Descricao", "DBBtnEd_EmpresaMatriz", "DBMemo_Observacao", "Grd_Empresas" })
        EXPECT_FALSE(Controle<QWidget>(controle)->isEnabled()) << controle;
}

TEST_F(TelaGrupoSuporte, GetGrupoWhilePrincipalIsShownReplacesTheGroupAndAGroupWithoutHeadOfficeShowsNone)
{
    FTela->GetGrupo(10);
    FTela->GetGrupo(12);
    EXPECT_EQ(Pagina(), u"Principal"_s);
    EXPECT_EQ(Texto("DBEd_Descricao"), u"ANTIGO GRUPO"_s);
    EXPECT_TRUE(Texto("DBBtnEd_EmpresaMatriz").isEmpty());
    EXPECT_TRUE(Controle<TPNLabel>("DBLbl_EmpresaMatriz")->text().isEmpty());
    EXPECT_TRUE(Coluna("Grd_Empresas", u"RAZAO_SOCIAL"_s).isEmpty());
    FTela->GetGrupo(11);
    EXPECT_EQ(Texto("DBEd_Descricao"), u"GRUPO GAMA"_s);
    EXPECT_EQ(Coluna("Grd_Empresas", u"RAZAO_SOCIAL"_s), QStringList({ u"MERCADO GAMA"_s }));
}

TEST_F(TelaGrupoSuporte, APendingEditOfTheGroupRefusesGetGrupoAndClosing)
{
    FTela->GetGrupo(10);
    FTela->Cadastro()->Editar();
    try {
        FTela->GetGrupo(11);
        ADD_FAILURE() << "GetGrupo went on";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(),
            u"Não é possivel abrir este grupo,\rpois já existe um cadastro de grupo de empresa sendo incluido ou editado"_s);
    }
    EXPECT_EQ(Texto("DBEd_Descricao"), u"GRUPO PAO"_s);
    bool fechar = true;
    FTela->FormCloseQuery(FTela.get(), fechar);
    EXPECT_FALSE(fechar);
    FTela->Cadastro()->Cancelar();
    FTela->FormCloseQuery(FTela.get(), fechar);
    EXPECT_TRUE(fechar);
}

// The desk's "Mostrar Grupo de Empresa" opens the view on the group of the ticket's customer;
// a customer without a group opens nothing.
TEST_F(TelaGrupoSuporte, TheDesksShowCompanyGroupOptionOpensTheGroupOfTheTicketsCustomer)
{
    FTela.reset();
    TRegistroTelas::Registrar(fCad_EmpresasGrupoSuporte);
    QWidget mesa;
    int cliente = 0;
    QMenu *menu = TOpcoesSuporte::CriarMenu(
        &mesa, [&](TOpcoesSuporte::TOpcao pOpcao) { TOpcoesSuporte::Executar(pOpcao, cliente, &mesa); });
    QAction *grupo = nullptr;
    for (QAction *acao : menu->actions())
        if (acao->text() == u"Mostrar Grupo de Empresa"_s)
            grupo = acao;
    ASSERT_TRUE(grupo);
    cliente = 43;
    grupo->trigger();
    EXPECT_FALSE(fCad_EmpresasGrupoSuporte) << "43 has no group";
    cliente = 42;
    grupo->trigger();
    ASSERT_TRUE(fCad_EmpresasGrupoSuporte);
    const std::unique_ptr<TfCad_EmpresasGrupoSuporte> aberta(fCad_EmpresasGrupoSuporte.data());
    auto *paginas = aberta->findChild<TPNPageControl *>(u"PgCtrl_Cadastro"_s);
    EXPECT_EQ(paginas->tabText(paginas->currentIndex()), u"Principal"_s);
    auto *descricao = aberta->findChild<TPNEdit *>(u"DBEd_Descricao"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return descricao->text() == u"GRUPO GAMA"_s; }))
        << descricao->text().toStdString();
    TRegistroTelas::Remover(u"TfCad_EmpresasGrupoSuporte"_s);
}

} // namespace
