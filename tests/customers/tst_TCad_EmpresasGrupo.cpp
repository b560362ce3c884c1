#include "../lookup/catalogue/tst_CatalogoBanco.h"
#include "ClienteTeste.h"

#include "customers/TCad_EmpresasGrupo.h"
#include "customers/TFCad_EmpresasGrupo.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

using TestCadastro::TBaseCliente;
using namespace Qt::StringLiterals;

namespace {

// Group 10 "GRUPO NORTE" (active): head office 50, active member 51, inactive member 52, a
// data centre 5 with satellites of 51 and 52 and a data centre 6 without any; group 11
// "GRUPO SUL" (inactive) with head office 60; party 70 is a member of no group.
class EmpresasGrupo : public TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({ "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS, TIPO_ATENDIMENTO) values (10, 'GRUPO "
                   "NORTE', 1, 1)",
            "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS, TIPO_ATENDIMENTO) values (11, 'GRUPO SUL', "
            "2, 0)",
            "set generator GEN_CADASTRO_GRUPO to 20",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FK_CADASTRO_GRUPO, TIPO_SISTEMA) "
            "values "
            "(50, 'NORTE MATRIZ', 'S', 1, 10, 0)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FK_CADASTRO_GRUPO, TIPO_SISTEMA) "
            "values "
            "(51, 'NORTE FILIAL', 'S', 1, 10, 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FK_CADASTRO_GRUPO) values "
            "(52, 'NORTE FECHADA', 'S', 2, 10)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FK_CADASTRO_GRUPO) values "
            "(60, 'SUL MATRIZ', 'S', 1, 11)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (70, 'AVULSO', 'S', 1)",
            "insert into CADASTRO_GRUPO_MATRIZ (ID, FK_GRUPO, FK_CADASTRO_MATRIZ) values (1, 10, 50)",
            "insert into CADASTRO_GRUPO_MATRIZ (ID, FK_GRUPO, FK_CADASTRO_MATRIZ) values (2, 11, 60)",
            "set generator GEN_CADASTRO_GRUPO_MATRIZ to 20",
            "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_CADASTRO_GRUPO) values (9, 'NORTE WEB', 0, "
            "0, 10)",
            "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, IP, ALIAS, FK_GRUPO) values (5, 'CENTRAL NORTE', "
            "'10.0.0.5', 'norte', 10)",
            "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, IP, ALIAS, FK_GRUPO) values (6, 'CENTRAL VAZIA', "
            "'10.0.0.6', 'vazia', 10)",
            "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL, IP, ALIAS) values (1, "
            "51, 5, "
            "'10.0.5.51', 'filial')",
            "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL, IP, ALIAS) values (2, "
            "52, 5, "
            "'10.0.5.52', 'fechada')" });
    }

    static QList<int> Ids(TDataSet &pDtSet, const char *pCampo = "ID")
    {
        QList<int> ids;
        for (pDtSet.First(); !pDtSet.Eof(); pDtSet.Next())
            ids << pDtSet.FieldByName(QString::fromLatin1(pCampo)).AsInteger();
        return ids;
    }
};

TEST_F(EmpresasGrupo, ANewGroupStartsActiveAndNormalAndNeedsADescription)
{
    auto grupo = Criar<TCad_EmpresasGrupo>();
    grupo->Incluir();
    EXPECT_EQ(grupo->Campo(u"STATUS"_s)->DisplayText(), u"Ativo"_s);
    EXPECT_EQ(grupo->Campo(u"TIPO_ATENDIMENTO"_s)->DisplayText(), u"Normal"_s);
    for (const char *descricao : { "", "   " }) {
        grupo->Campo(u"DESCRICAO"_s)->SetAsString(QString::fromLatin1(descricao));
        try {
            grupo->Gravar();
            ADD_FAILURE() << "a blank description was posted";
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), u"Campo Descricao não pode estar vazio!"_s);
        }
    }
    grupo->Campo(u"DESCRICAO"_s)->SetAsString(u"GRUPO LESTE"_s);
    grupo->Gravar();
    grupo->SendToDB();
    EXPECT_EQ(
        Valor(
            u"select STATUS || '/' || TIPO_ATENDIMENTO from CADASTRO_GRUPO where DESCRICAO = 'GRUPO LESTE'"_s)
            .AsString(),
        u"1/0"_s);
}

TEST_F(EmpresasGrupo, StatusAndAttendanceTextsStoreTheirCodeAndUnknownTextsChangeNothing)
{
    auto grupo = Criar<TCad_EmpresasGrupo>();
    grupo->LoadFromDB({ Variant(10) });
    grupo->Editar();
    TField &status = *grupo->Campo(u"STATUS"_s);
    const struct {
        const char *Texto;
        int Codigo;
    } casos[] = { { "Inativo", 2 }, { "Indefinido", 0 }, { "Suspenso", 0 }, { "", 0 }, { "Ativo", 1 } };
    for (const auto &caso : casos) {
        status.SetText(QString::fromLatin1(caso.Texto));
        EXPECT_EQ(status.AsInteger(), caso.Codigo) << caso.Texto;
    }
    grupo->Campo(u"TIPO_ATENDIMENTO"_s)->SetText(u"Normal"_s);
    EXPECT_EQ(grupo->Campo(u"TIPO_ATENDIMENTO"_s)->AsInteger(), 0);
    status.Clear();
    EXPECT_EQ(status.DisplayText(), QString());
    grupo->Cancelar();
}

TEST_F(EmpresasGrupo, TheGroupShowsItsLinkedUserAndDataCentre)
{
    auto grupo = Criar<TCad_EmpresasGrupo>();
    grupo->LoadFromDB({ Variant(10) });
    EXPECT_EQ(grupo->Campo(u"LKP_USUARIO"_s)->AsString(), u"NORTE WEB"_s);
    EXPECT_EQ(grupo->Campo(u"LKP_USUARIO_ID"_s)->AsInteger(), 9);
    EXPECT_EQ(grupo->Campo(u"LKP_DATACENTER_DESCRICAO"_s)->AsString(), u"CENTRAL NORTE"_s);
    EXPECT_EQ(grupo->Campo(u"LKP_DATACENTER_IP"_s)->AsString(), u"10.0.0.5"_s);
    EXPECT_EQ(grupo->Campo(u"LKP_DATACENTER_ALIAS"_s)->AsString(), u"norte"_s);
}

TEST_F(EmpresasGrupo, MembersAreTheGroupsActivePartiesAndHeadOfficeItsMatrizRow)
{
    auto grupo = Criar<TCad_EmpresasGrupo>();
    auto *membros = TBaseSistema::Create<TCad_EmpresaGrupoItem>(grupo.get());
    auto *matriz = TBaseSistema::Create<TCad_EmpresaGrupoMatriz>(grupo.get());
    grupo->LoadFromDB({ Variant(10) });
    membros->LoadFromDB({ Variant(0), Variant(10) });
    matriz->LoadFromDB({ Variant(10) });
    EXPECT_EQ(Ids(*membros->DtSet()), (QList<int> { 50, 51 }));
    membros->DtSet()->First();
    EXPECT_EQ(membros->Campo(u"TIPO_SISTEMA"_s)->DisplayText(), u"Genérico"_s);
    EXPECT_EQ(Ids(*matriz->DtSet(), "FK_CADASTRO_MATRIZ"), (QList<int> { 50 }));
    EXPECT_EQ(matriz->Campo(u"LKP_EMPRESA_MATRIZ"_s)->AsString(), u"NORTE MATRIZ"_s);
}

TEST_F(EmpresasGrupo, OneSaveWritesTheGroupAndItsHeadOffice)
{
    auto grupo = Criar<TCad_EmpresasGrupo>();
    auto *membros = TBaseSistema::Create<TCad_EmpresaGrupoItem>(grupo.get());
    auto *matriz = TBaseSistema::Create<TCad_EmpresaGrupoMatriz>(grupo.get());
    grupo->LoadFromDB({ Variant(10) });
    membros->LoadFromDB({ Variant(0), Variant(10) });
    matriz->LoadFromDB({ Variant(10) });
    grupo->Editar();
    grupo->Campo(u"DESCRICAO"_s)->SetAsString(u"GRUPO NORTE NOVO"_s);
    matriz->Editar();
    matriz->Campo(u"FK_CADASTRO_MATRIZ"_s)->SetAsInteger(51);
    EXPECT_EQ(matriz->Campo(u"LKP_EMPRESA_MATRIZ"_s)->AsString(), u"NORTE FILIAL"_s);
    grupo->Gravar();
    grupo->SendToDB();
    EXPECT_EQ(
        Valor(u"select DESCRICAO from CADASTRO_GRUPO where ID = 10"_s).AsString(), u"GRUPO NORTE NOVO"_s);
    EXPECT_EQ(
        Valor(u"select FK_CADASTRO_MATRIZ from CADASTRO_GRUPO_MATRIZ where FK_GRUPO = 10"_s).AsInteger(), 51);
}

// A member is a party row: changing it runs the party record's checks, and this incomplete
// party is refused before anything is written.
TEST_F(EmpresasGrupo, AChangedMemberGoesThroughThePartyChecks)
{
    auto grupo = Criar<TCad_EmpresasGrupo>();
    auto *membros = TBaseSistema::Create<TCad_EmpresaGrupoItem>(grupo.get());
    grupo->LoadFromDB({ Variant(10) });
    membros->LoadFromDB({ Variant(0), Variant(10) });
    grupo->Editar();
    ASSERT_TRUE(membros->DtSet()->Locate(u"ID"_s, { Variant(51) }));
    membros->Editar();
    membros->Campo(u"CHK_REPLICACAO"_s)->SetText(u"Sim"_s);
    EXPECT_EQ(membros->Campo(u"CHK_REPLICACAO"_s)->AsString(), u"S"_s);
    EXPECT_ANY_THROW(grupo->Gravar());
    EXPECT_TRUE(Perguntas.contains(u"Tipo(Fisica/Juridica) preenchido incorretamente"_s))
        << Perguntas.join(u"|"_s).toStdString();
    grupo->Cancelar();
    EXPECT_TRUE(Valor(u"select CHK_REPLICACAO from CADASTRO where ID = 51"_s).AsString() != u"S"_s);
}

TEST_F(EmpresasGrupo, DeletingAGroupRemovesItsHeadOfficeRowAndFreesItsMembers)
{
    auto grupo = Criar<TCad_EmpresasGrupo>();
    grupo->LoadFromDB({ Variant(10) });
    grupo->Excluir();
    grupo->SendToDB();
    EXPECT_TRUE(Valor(u"select ID from CADASTRO_GRUPO where ID = 10"_s).IsNull());
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_GRUPO_MATRIZ where FK_GRUPO = 10"_s).AsInteger(), 0);
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO where FK_CADASTRO_GRUPO = 10"_s).AsInteger(), 0);
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO where ID in (50, 51, 52)"_s).AsInteger(), 3);
    EXPECT_EQ(Valor(u"select FK_CADASTRO_GRUPO from CADASTRO where ID = 60"_s).AsInteger(), 11);
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_GRUPO_MATRIZ where FK_GRUPO = 11"_s).AsInteger(), 1);
}

TEST_F(EmpresasGrupo, TheSearchFiltersAndNamesTheHeadOffice)
{
    auto busca = std::unique_ptr<TCns_EmpresasGrupo>(TBasePesquisa::Create<TCns_EmpresasGrupo>(nullptr));
    const struct {
        const char *Caso;
        std::function<void(TCns_EmpresasGrupo &)> Filtro;
        QList<int> Esperados;
    } casos[] = {
        { "nothing", [](TCns_EmpresasGrupo &) {}, { 10, 11 } },
        { "active", [](TCns_EmpresasGrupo &c) { c.FStatus = 1; }, { 10 } },
        { "inactive", [](TCns_EmpresasGrupo &c) { c.FStatus = 2; }, { 11 } },
        { "any status", [](TCns_EmpresasGrupo &c) { c.FStatus = -1; }, { 10, 11 } },
        { "code", [](TCns_EmpresasGrupo &c) { c.FID = 11; }, { 11 } },
        { "description", [](TCns_EmpresasGrupo &c) { c.FDescricao = u"SUL"_s; }, { 11 } },
        { "quote in the description", [](TCns_EmpresasGrupo &c) { c.FDescricao = u"O'NORTE"_s; }, {} },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        caso.Filtro(*busca);
        busca->Abrir();
        EXPECT_EQ(Ids(*busca->DtSet()), caso.Esperados);
        EXPECT_EQ(busca->FStatus, 255);
        busca->Fechar(true);
    }
    busca->FID = 10;
    busca->Abrir();
    EXPECT_EQ(busca->DtSet()->FieldByName(u"RAZAO_SOCIAL"_s).AsString(), u"NORTE MATRIZ"_s);
}

TEST_F(EmpresasGrupo, DataCentresNeedASatelliteAndSatellitesAnActiveMember)
{
    auto centrais = std::unique_ptr<TCns_EmpresaGrupoDataCenter>(
        TBasePesquisa::Create<TCns_EmpresaGrupoDataCenter>(nullptr));
    centrais->FID_GRUPO = 10;
    centrais->Abrir();
    EXPECT_EQ(Ids(*centrais->DtSet()), (QList<int> { 5 }));
    EXPECT_EQ(centrais->DtSet()->FieldByName(u"LKP_ALIAS_CENTRAL"_s).AsString(), u"norte"_s);
    auto satelites = std::unique_ptr<TCns_EmpresaGrupoReplicacao>(
        TBasePesquisa::Create<TCns_EmpresaGrupoReplicacao>(nullptr));
    satelites->FID_Grupo = 10;
    satelites->FID_RepCentral = 5;
    satelites->Abrir();
    EXPECT_EQ(Ids(*satelites->DtSet()), (QList<int> { 51 }));
    EXPECT_EQ(satelites->DtSet()->FieldByName(u"LKP_IP"_s).AsString(), u"10.0.5.51"_s);
    EXPECT_EQ(satelites->DtSet()->FieldByName(u"TIPO_SISTEMA"_s).DisplayText(), u"Específico"_s);
    satelites->Fechar(true);
    satelites->FID_Grupo = 11;
    satelites->FID_RepCentral = 5;
    satelites->Abrir();
    EXPECT_TRUE(satelites->DtSet()->IsEmpty());
}

// ---- the screen, as a user who may use it -----------------------------------------------------

class TelaEmpresasGrupo : public EmpresasGrupo {
protected:
    void SetUp() override
    {
        EmpresasGrupo::SetUp();
        GSysCfg().Usuario(8).PermissaoLista.insert(u"TFCAD_EMPRESASGRUPO"_s,
            { TSysPermicao::SysPerc_Sim, TSysPermicao::SysPerc_Sim, TSysPermicao::SysPerc_Sim,
                TSysPermicao::SysPerc_Sim });
        Permitir("FuncSetObsClienteSuporte", false);
        FTela = std::make_unique<TFCad_EmpresasGrupo>();
        FTela->resize(1100, 760);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        FTela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    }

    void TearDown() override
    {
        FTela.reset();
        EmpresasGrupo::TearDown();
    }

    template <class T> T *Controle(const char *pNome) const
    {
        return qobject_cast<T *>(FTela->FindComponent(QString::fromLatin1(pNome)));
    }

    void Clicar(const char *pBotao)
    {
        auto *botao = Controle<QAbstractButton>(pBotao);
        ASSERT_TRUE(botao && botao->isEnabled()) << pBotao;
        QTest::mouseClick(botao, Qt::LeftButton);
        EsperarControles();
    }

    // Binding keeps a data source's controls quiet for a moment; they follow it afterwards.
    void EsperarControles()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return !FTela->Cad_EmpresasGrupo()->DtSet()->ControlsDisabled()
                && !FTela->Cad_EmpresaGrupoMatriz()->DtSet()->ControlsDisabled();
        }));
        QCoreApplication::processEvents();
    }

    void Cancelar()
    {
        Respostas << true;
        Clicar("Btn_Cancelar");
        EXPECT_FALSE(FTela->EmEdicao());
    }

    void Digitar(const char *pEdit, const QString &pTexto)
    {
        auto *edit = Controle<TPNEdit>(pEdit);
        ASSERT_TRUE(edit) << pEdit;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, pTexto);
    }

    void Sair(const char *pEdit) { QTest::keyClick(Controle<TPNEdit>(pEdit), Qt::Key_Tab); }

    QStringList ItensCombo(const char *pCombo) const
    {
        QStringList itens;
        auto *combo = Controle<TPNComboBox>(pCombo);
        for (int i = 0; i < combo->count(); ++i)
            itens << combo->itemText(i);
        return itens;
    }

    void Pesquisar(const QString &pDescricao)
    {
        Digitar("Ed_Descricao", pDescricao);
        Clicar("BtBtn_Pesquisar");
    }

    std::unique_ptr<TFCad_EmpresasGrupo> FTela;
};

TEST_F(TelaEmpresasGrupo, ANewGroupIsCreatedActiveAndNormalAndListedAlone)
{
    EXPECT_EQ(ItensCombo("CmbBox_Status"), (QStringList { u"Ativo"_s, u"Inativo"_s }));
    EXPECT_EQ(ItensCombo("DBCmbBox_Status"), (QStringList { u"Ativo"_s, u"Inativo"_s }));
    EXPECT_EQ(Controle<TPNComboBox>("CmbBox_Status")->currentText(), u"Ativo"_s);
    Clicar("Btn_Novo");
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Controle<TPNComboBox>("DBCmbBox_Status")->currentText(), u"Ativo"_s);
    EXPECT_EQ(Controle<TPNComboBox>("DBCmbBox_TipoAtendimento")->currentText(), u"Normal"_s);
    EXPECT_FALSE(Controle<TPNMemo>("DBMemo_GrupoObservacao")->isEnabled());
    Clicar("Btn_Gravar");
    EXPECT_TRUE(FTela->EmEdicao()) << "a blank description was saved";
    EXPECT_TRUE(Perguntas.contains(u"Campo Descricao não pode estar vazio!"_s))
        << Perguntas.join(u"|"_s).toStdString();
    Digitar("DBEd_Descricao", u"grupo oeste"_s);
    Clicar("Btn_Gravar");
    ASSERT_FALSE(FTela->EmEdicao());
    const int novo = Valor(u"select ID from CADASTRO_GRUPO where DESCRICAO = 'GRUPO OESTE'"_s).AsInteger();
    EXPECT_GT(novo, 20);
    EXPECT_EQ(Ids(*FTela->Cns_EmpresasGrupo()->DtSet()), (QList<int> { novo }));
    EXPECT_EQ(Valor(u"select STATUS || '/' || TIPO_ATENDIMENTO from CADASTRO_GRUPO where ID = "_s
                  + QString::number(novo))
                  .AsString(),
        u"1/0"_s);
}

TEST_F(TelaEmpresasGrupo, EditingShowsActiveMembersDataCentresAndSatellites)
{
    Pesquisar(u"NORTE"_s);
    ASSERT_EQ(Ids(*FTela->Cns_EmpresasGrupo()->DtSet()), (QList<int> { 10 }));
    Clicar("Btn_Editar");
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Controle<TPNEdit>("DBEd_Descricao")->text(), u"GRUPO NORTE"_s);
    EXPECT_EQ(Controle<TPNComboBox>("DBCmbBox_TipoAtendimento")->currentText(), u"Preferencial"_s);
    EXPECT_EQ(Controle<TPNLabel>("DBLbl_EmpresaMatriz")->text(), u"NORTE MATRIZ"_s);
    EXPECT_EQ(Ids(*FTela->Cad_EmpresaGrupoItem()->DtSet()), (QList<int> { 50, 51 }));
    EXPECT_EQ(Ids(*FTela->Cns_DataCenter()->DtSet()), (QList<int> { 5 }));
    EXPECT_EQ(Ids(*FTela->Cns_Replicacao()->DtSet()), (QList<int> { 51 }));
    Cancelar();
}

TEST_F(TelaEmpresasGrupo, AHeadOfficeOfAnotherGroupOrANonMemberIsClearedOnLeavingTheEdit)
{
    Executar({ "update CADASTRO set FK_CADASTRO_GRUPO = 10 where ID = 60" });
    Pesquisar(u"NORTE"_s);
    Clicar("Btn_Editar");
    ASSERT_TRUE(FTela->EmEdicao());
    const struct {
        const char *Digitado;
        bool Aceito;
    } casos[] = { { "60", false }, { "70", false }, { "52", false }, { "51", true }, { "50", true } };
    TField &matriz = *FTela->Cad_EmpresaGrupoMatriz()->Campo(u"FK_CADASTRO_MATRIZ"_s);
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Digitado);
        Digitar("DBBtn_EmpresaMatriz", QString::fromLatin1(caso.Digitado));
        Sair("DBBtn_EmpresaMatriz");
        if (caso.Aceito)
            EXPECT_EQ(matriz.AsInteger(), QString::fromLatin1(caso.Digitado).toInt());
        else
            EXPECT_TRUE(matriz.IsNull());
    }
    EXPECT_TRUE(TFCad_EmpresasGrupo::CondicaoMatriz(10).contains(u"cad.FK_CADASTRO_GRUPO = 10"_s));
    Cancelar();
}

TEST_F(TelaEmpresasGrupo, ClearingTheSearchLeavesTheStatusOnInactive)
{
    Pesquisar(u"NORTE"_s);
    ASSERT_FALSE(FTela->Cns_EmpresasGrupo()->DtSet()->IsEmpty());
    QTest::keyClick(Controle<TPNEdit>("Ed_Descricao"), Qt::Key_F4);
    EXPECT_EQ(Controle<TPNEdit>("Ed_Descricao")->text(), QString());
    EXPECT_EQ(Controle<TPNComboBox>("CmbBox_Status")->currentText(), u"Inativo"_s);
    Clicar("BtBtn_Pesquisar");
    EXPECT_EQ(Ids(*FTela->Cns_EmpresasGrupo()->DtSet()), (QList<int> { 11 }));
}

TEST_F(TelaEmpresasGrupo, TheSupportObservationNeedsItsPermission)
{
    Permitir("FuncSetObsClienteSuporte", true);
    Pesquisar(u"NORTE"_s);
    Clicar("Btn_Editar");
    EXPECT_TRUE(Controle<TPNMemo>("DBMemo_GrupoObservacao")->isEnabled());
    Cancelar();
    EXPECT_FALSE(Controle<TPNMemo>("DBMemo_GrupoObservacao")->isEnabled());
}

// The member grid takes no typing: its replication and system columns change through their
// pick lists, and the change is saved with the group.
TEST_F(TelaEmpresasGrupo, MembersChangeOnlyThroughThePickLists)
{
    Executar({ "update CADASTRO set CNPJ_CPF = '11.222.333/0001-81', FISICA_JURIDICA = 'J', CHK_SISTEMAS = "
               "'S', STATUS_SISTEMAS = 2, "
               "CONTRIBUINTE_ICMS = 9, REGIME_APURACAO_ICMS = 0, CHK_REPLICACAO = 'N' where ID = 51" });
    Pesquisar(u"NORTE"_s);
    Clicar("Btn_Editar");
    ASSERT_TRUE(FTela->EmEdicao());
    auto *grade = Controle<TPNGrid>("Grd_OutrasInf");
    ASSERT_TRUE(QTest::qWaitFor([&] { return grade->model()->rowCount() == 2; }));
    const auto celula = [&](const QString &pCampo) {
        for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
            if (TPNGridDataLink::De(grade)->CampoDaColuna(coluna)->FieldName() == pCampo)
                return grade->model()->index(1, coluna);
        return QModelIndex();
    };
    const auto editar = [&](const QModelIndex &pCelula) {
        grade->scrollTo(pCelula);
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(pCelula).center());
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(pCelula).center());
        return grade->viewport()->findChild<QComboBox *>();
    };
    const QModelIndex nome = celula(u"RAZAO_SOCIAL"_s);
    ASSERT_TRUE(nome.isValid());
    EXPECT_FALSE(editar(nome)) << "the name column opens no editor";
    QTest::keyClicks(grade, u"xyz"_s);
    EXPECT_EQ(FTela->Cad_EmpresaGrupoItem()->Campo(u"RAZAO_SOCIAL"_s)->AsString(), u"NORTE FILIAL"_s);
    QComboBox *lista = editar(celula(u"CHK_REPLICACAO"_s));
    ASSERT_TRUE(lista);
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i)
        itens << lista->itemText(i);
    EXPECT_EQ(itens, (QStringList { u"Sim"_s, u"Não"_s }));
    lista->setCurrentIndex(0);
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(FTela->Cad_EmpresaGrupoItem()->Campo(u"CHK_REPLICACAO"_s)->AsString(), u"S"_s);
    Clicar("Btn_Gravar");
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u"|"_s).toStdString();
    EXPECT_EQ(Valor(u"select CHK_REPLICACAO from CADASTRO where ID = 51"_s).AsString(), u"S"_s);
}

TEST_F(TelaEmpresasGrupo, DeletingAsksFirstAndDeletesOnlyOnYes)
{
    Controle<TPNComboBox>("CmbBox_Status")->setCurrentIndex(1);
    Pesquisar(u"SUL"_s);
    Respostas << false;
    Clicar("Btn_Excluir");
    EXPECT_EQ(Perguntas.value(0), u"Deseja realmente excluir o registro selecionado?"_s);
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_GRUPO where ID = 11"_s).AsInteger(), 1);
    EXPECT_EQ(Controle<TPNEdit>("DBEd_Descricao")->text(), u"GRUPO SUL"_s)
        << "declined: the group stays shown";
    Respostas << true;
    Clicar("Btn_Excluir");
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_GRUPO where ID = 11"_s).AsInteger(), 0);
    EXPECT_EQ(Valor(u"select FK_CADASTRO_GRUPO from CADASTRO where ID = 60"_s).IsNull(), true);
    EXPECT_TRUE(
        FTela->Cns_EmpresasGrupo()->DtSet()->IsEmpty() || !FTela->Cns_EmpresasGrupo()->DtSet()->Active());
}

TEST_F(TelaEmpresasGrupo, CancellingAsksWithItsOwnQuestion)
{
    Clicar("Btn_Novo");
    Digitar("DBEd_Descricao", u"GRUPO DESCARTADO"_s);
    Respostas << false;
    Clicar("Btn_Cancelar");
    EXPECT_EQ(Perguntas.value(0), u"Deseja realmente cancelar a inclusao/alteracao desse registro?"_s);
    EXPECT_TRUE(FTela->EmEdicao()) << "refused: nothing changes";
    Cancelar();
    EXPECT_EQ(
        Valor(u"select count(*) from CADASTRO_GRUPO where DESCRICAO = 'GRUPO DESCARTADO'"_s).AsInteger(), 0);
}

// F5 in the head-office edit offers the group's active customers that are no other group's
// head office, and the chosen one is filled in.
TEST_F(TelaEmpresasGrupo, TheHeadOfficeLookupOffersOnlyMembersThatAreNoOtherHeadOffice)
{
    Executar({ "update CADASTRO set FK_CADASTRO_GRUPO = 10 where ID = 60" });
    Pesquisar(u"NORTE"_s);
    Clicar("Btn_Editar");
    ASSERT_TRUE(FTela->EmEdicao());
    TestCatalogo::TCaptura captura;
    captura.Responder(Variant(51));
    auto *matriz = Controle<TPNEdit>("DBBtn_EmpresaMatriz");
    matriz->setFocus();
    QTest::keyClick(matriz, Qt::Key_F5);
    ASSERT_EQ(captura.Vistas.size(), 1);
    QStringList oferecidos = TestCatalogo::Valores(FCaminho, captura.Ultima().SQL(), u"ID"_s);
    oferecidos.sort();
    EXPECT_EQ(oferecidos, (QStringList { u"50"_s, u"51"_s }))
        << "60 heads group 11, 52 is inactive, 70 no member";
    EXPECT_EQ(FTela->Cad_EmpresaGrupoMatriz()->Campo(u"FK_CADASTRO_MATRIZ"_s)->AsInteger(), 51);
    EXPECT_EQ(Controle<TPNLabel>("DBLbl_EmpresaMatriz")->text(), u"NORTE FILIAL"_s);
    Cancelar();
}

TEST_F(TelaEmpresasGrupo, OpeningAGroupFromElsewhereReplacesEverythingShown)
{
    Executar({ "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, FK_GRUPO) values (7, 'CENTRAL SUL', 11)",
        "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (3, 60, 7)" });
    FTela->getRegistro(10, Variant());
    EsperarControles();
    EXPECT_EQ(Controle<TPNEdit>("DBEd_Descricao")->text(), u"GRUPO NORTE"_s);
    FTela->getRegistro(11, Variant());
    EsperarControles();
    EXPECT_EQ(Controle<TPNEdit>("DBEd_Descricao")->text(), u"GRUPO SUL"_s);
    EXPECT_EQ(Ids(*FTela->Cns_EmpresasGrupo()->DtSet()), (QList<int> { 11 }));
    EXPECT_EQ(Ids(*FTela->Cad_EmpresaGrupoItem()->DtSet()), (QList<int> { 60 }));
    EXPECT_EQ(Controle<TPNLabel>("DBLbl_EmpresaMatriz")->text(), u"SUL MATRIZ"_s);
    EXPECT_EQ(Ids(*FTela->Cns_DataCenter()->DtSet()), (QList<int> { 7 }));
    EXPECT_EQ(Ids(*FTela->Cns_Replicacao()->DtSet()), (QList<int> { 60 }));
}

TEST_F(TelaEmpresasGrupo, ClickingADataCentreShowsItsSatellites)
{
    Executar(
        { "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (3, 50, 6)" });
    Pesquisar(u"NORTE"_s);
    Clicar("Btn_Editar");
    ASSERT_EQ(Ids(*FTela->Cns_DataCenter()->DtSet()), (QList<int> { 5, 6 }));
    EXPECT_EQ(Ids(*FTela->Cns_Replicacao()->DtSet()), (QList<int> { 51 }));
    auto *grade = Controle<TPNGrid>("Grd_DataCenter");
    FTela->findChild<TPNPageControl *>(u"PgCtrl_Detalhes"_s)
        ->setCurrentWidget(FTela->findChild<QWidget *>(u"TbSht_Replicacao"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grade->isVisible() && grade->model()->rowCount() == 2; }));
    const auto clicar = [&](int pLinha) {
        int coluna = 0;
        while (coluna < grade->model()->columnCount() && grade->isColumnHidden(coluna))
            ++coluna;
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
            grade->visualRect(grade->model()->index(pLinha, coluna)).center());
    };
    clicar(1);
    EXPECT_EQ(Ids(*FTela->Cns_Replicacao()->DtSet()), (QList<int> { 50 }));
    QTest::keyClick(grade, Qt::Key_Up);
    EXPECT_EQ(Ids(*FTela->Cns_Replicacao()->DtSet()), (QList<int> { 51 }))
        << "after the first click, moving follows";
    Cancelar();
}

// Two workstations on one group: the other one renames it while this screen edits it.
TEST_F(TelaEmpresasGrupo, AnotherWorkstationsChangeIsNotOverwritten)
{
    Pesquisar(u"NORTE"_s);
    Clicar("Btn_Editar");
    ASSERT_TRUE(FTela->EmEdicao());
    Executar({ "update CADASTRO_GRUPO set DESCRICAO = 'GRUPO NORTE (OUTRA ESTACAO)' where ID = 10" });
    Digitar("DBEd_Descricao", u"GRUPO NORTE DESTA ESTACAO"_s);
    Clicar("Btn_Gravar");
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(Perguntas.contains(TAbsDtSet::MensagemRegistroAlterado()))
        << Perguntas.join(u"|"_s).toStdString();
    EXPECT_EQ(Valor(u"select DESCRICAO from CADASTRO_GRUPO where ID = 10"_s).AsString(),
        u"GRUPO NORTE (OUTRA ESTACAO)"_s);
    Cancelar();
}

} // namespace
