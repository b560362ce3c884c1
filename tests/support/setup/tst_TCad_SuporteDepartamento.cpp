// The support department record with its members on an embedded database: the department
// and member checks, loading the members from the company department, swapping grades, the
// check before the save and one transaction for the department and its members.

#include "SuporteTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "support/setup/TCad_SuporteDepartamento.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class RegistroDepartamento : public TSuporteTeste {
protected:
    void SetUp() override
    {
        TSuporteTeste::SetUp();
        FCad.reset(TBaseSistema::Create<TCad_SuporteDepartamento>(nullptr));
    }
    void TearDown() override
    {
        FCad.reset();
        TSuporteTeste::TearDown();
    }

    TCad_SuporteDepartamentoIntegrantes &Integrantes() const { return *FCad->Integrantes(); }

    // A new department over the company department "SUPORTE" with pGrau grades.
    void NovoDepartamento(int pGrau)
    {
        FCad->Incluir();
        FCad->Campo(u"FK_CADASTRO_DEPARTAMENTO"_s)->SetAsInteger(10);
        FCad->Campo(u"GRAU"_s)->SetAsInteger(pGrau);
    }
    // Posts a member row; the message of its refusal, empty when it is listed.
    QString AdicionarIntegrante(int pCadastro, const Variant &pGrau)
    {
        return Mensagem([&] {
            Integrantes().Incluir();
            Integrantes().Campo(u"FK_CADASTRO"_s)->SetAsInteger(pCadastro);
            Integrantes().Campo(u"GRAU"_s)->SetAsVariant(pGrau);
            Integrantes().Gravar();
        });
    }
    QList<int> Listados(const char *pCampo) const
    {
        QList<int> valores;
        TDataSet &linhas = *Integrantes().DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            valores << linhas.FieldByName(QString::fromLatin1(pCampo)).AsInteger();
        return valores;
    }

    std::unique_ptr<TCad_SuporteDepartamento> FCad;
};

TEST_F(RegistroDepartamento, ANewDepartmentIsActiveWithAQueueAndNeedsAtLeastGradeOne)
{
    FCad->Incluir();
    EXPECT_EQ(FCad->Campo(u"STATUS"_s)->Text(), u"Ativo"_s);
    EXPECT_EQ(FCad->Campo(u"TIPO_LISTA_ESPERA"_s)->Text(), u"Fila"_s);

    struct TCaso {
        Variant Departamento;
        Variant Grau;
        const char *Mensagem;
    };
    const TCaso casos[] = {
        { Variant::Null(), Variant(2), "Insira o Departamento" },
        { Variant(10), Variant(0), "Deve ter pelo menos o Grau 1!" },
        { Variant(10), Variant::Null(), "Deve ter pelo menos o Grau 1!" },
        { Variant(10), Variant(1), "" },
    };
    for (const TCaso &caso : casos) {
        FCad->Campo(u"FK_CADASTRO_DEPARTAMENTO"_s)->SetAsVariant(caso.Departamento);
        FCad->Campo(u"GRAU"_s)->SetAsVariant(caso.Grau);
        EXPECT_EQ(Mensagem([this] { FCad->Gravar(); }), QString::fromUtf8(caso.Mensagem)) << caso.Mensagem;
    }
}

TEST_F(RegistroDepartamento, TheGradeTextsAreTypedAndShownByPosition)
{
    NovoDepartamento(1);
    TField &grau = *FCad->Campo(u"GRAU"_s);
    grau.SetText(u"Grau 3"_s);
    EXPECT_EQ(grau.AsInteger(), 3);
    grau.SetText(u"Grau 9"_s);
    EXPECT_EQ(grau.AsInteger(), 3) << "a text outside the table leaves the value";
    grau.SetAsInteger(8);
    EXPECT_EQ(grau.Text(), u"8"_s);
    FCad->Campo(u"TIPO_LISTA_ESPERA"_s)->SetText(u"Pontuação"_s);
    EXPECT_EQ(FCad->Campo(u"TIPO_LISTA_ESPERA"_s)->AsInteger(), 1);
}

TEST_F(RegistroDepartamento, AMemberRowIsCheckedAsItIsPosted)
{
    NovoDepartamento(2);
    struct TCaso {
        int Cadastro;
        Variant Grau;
        const char *Mensagem;
    };
    const TCaso casos[] = {
        { 101, Variant(3), "Integrante com o Grau inválido" },
        { 201, Variant(1), "Este integrante ja está cadastrado, por favor tente outro!" },
        { 101, Variant(2), "" },
        { 102, Variant::Null(), "" },
    };
    for (const TCaso &caso : casos) {
        EXPECT_EQ(AdicionarIntegrante(caso.Cadastro, caso.Grau), QString::fromUtf8(caso.Mensagem))
            << caso.Cadastro;
        if (Integrantes().DtSet()->State() == dsInsert)
            Integrantes().Cancelar();
    }
    EXPECT_EQ(Listados("FK_CADASTRO"), (QList<int> { 101, 102 }));
}

TEST_F(RegistroDepartamento, TheSaveCheckRefusesWhatChangedAfterTheMembersWerePosted)
{
    NovoDepartamento(2);
    ASSERT_EQ(AdicionarIntegrante(101, Variant(2)), QString());
    FCad->Campo(u"GRAU"_s)->SetAsInteger(1);
    EXPECT_EQ(Mensagem([this] { Integrantes().Validar(); }), u"Integrante com o Grau inválido"_s);

    FCad->Campo(u"GRAU"_s)->SetAsInteger(3);
    ASSERT_EQ(AdicionarIntegrante(202, Variant(1)), QString());
    EXPECT_EQ(
        Mensagem([this] { Integrantes().Validar(); }), u"Integrante não cadastrado nesse departamento!"_s)
        << "Gustavo works in the commercial department";
}

TEST_F(RegistroDepartamento, LoadingTheEmployeesTwiceAddsNothing)
{
    Executar(u"delete from SUPORTE_DEPTO_INTEGRANTE where FK_CADASTRO = 105"_s);
    NovoDepartamento(3);
    Integrantes().Carregar();
    QList<int> carregados = Listados("FK_CADASTRO");
    std::sort(carregados.begin(), carregados.end());
    EXPECT_EQ(carregados, (QList<int> { 101, 102, 103, 104, 105 }));
    EXPECT_TRUE(Integrantes().Campo(u"GRAU"_s)->IsNull()) << "a loaded member has no grade yet";
    Integrantes().Carregar();
    EXPECT_EQ(Listados("FK_CADASTRO").size(), 5);
    EXPECT_EQ(
        Valor(u"select count(*) from SUPORTE_DEPTO_INTEGRANTE where FK_CADASTRO < 200"_s).AsInteger(), 0)
        << "nothing is written before the department is saved";
}

TEST_F(RegistroDepartamento, LoadingStopsAtAnEmployeeWhoIsAMemberOfAnotherDepartment)
{
    NovoDepartamento(3);
    EXPECT_EQ(Mensagem([this] { Integrantes().Carregar(); }),
        u"Este integrante ja está cadastrado, por favor tente outro!"_s);
    EXPECT_NE(Integrantes().DtSet()->State(), dsInsert);
    EXPECT_FALSE(Listados("FK_CADASTRO").contains(105)) << "Fabio belongs to the commercial support";
}

TEST_F(RegistroDepartamento, InvertingTwoGradesSwapsThemRowByRow)
{
    NovoDepartamento(3);
    for (const auto &[cadastro, grau] : { std::pair { 101, 1 }, { 102, 2 }, { 103, 2 }, { 104, 3 } })
        ASSERT_EQ(AdicionarIntegrante(cadastro, Variant(grau)), QString());
    Integrantes().Inverter(1, 2);
    EXPECT_EQ(Listados("GRAU"), (QList<int> { 2, 1, 1, 3 }));

    EXPECT_EQ(Mensagem([this] { Integrantes().Inverter(3, 4); }), u"Integrante com o Grau inválido"_s);
    EXPECT_EQ(Listados("GRAU"), (QList<int> { 2, 1, 1, 3 })) << "the refused row is left as it was";
}

TEST_F(RegistroDepartamento, TheDepartmentAndItsMembersAreWrittenTogetherAndReadBack)
{
    NovoDepartamento(2);
    FCad->Campo(u"TEMPO_GRAU_1"_s)->SetAsInteger(30);
    ASSERT_EQ(AdicionarIntegrante(101, Variant(1)), QString());
    ASSERT_EQ(AdicionarIntegrante(102, Variant(2)), QString());
    Integrantes().Validar();
    FCad->Gravar();
    FCad->SendToDB();
    const int id = FCad->Campo(u"ID"_s)->AsInteger();
    EXPECT_GT(id, 10);
    EXPECT_EQ(
        Valor(u"select count(*) from SUPORTE_DEPTO_INTEGRANTE where FK_SUPORTE_DEPARTAMENTO = %1"_s.arg(id))
            .AsInteger(),
        2);

    auto relido
        = std::unique_ptr<TCad_SuporteDepartamento>(TBaseSistema::Create<TCad_SuporteDepartamento>(nullptr));
    relido->LoadFromDBChildrens({ Variant(id) });
    EXPECT_EQ(relido->Campo(u"LKP_DEPARTAMENTO"_s)->AsString(), u"SUPORTE"_s);
    EXPECT_EQ(relido->Campo(u"GRAU"_s)->Text(), u"Grau 2"_s);
    EXPECT_EQ(relido->Campo(u"TEMPO_GRAU_1"_s)->AsInteger(), 30);
    TDataSet &membros = *relido->Integrantes()->DtSet();
    EXPECT_EQ(membros.RecordCount(), 2);
    membros.First();
    EXPECT_EQ(membros.FieldByName(u"LKP_INTEGRANTE"_s).AsString(), u"ANA"_s);
    EXPECT_EQ(membros.FieldByName(u"GRAU"_s).Text(), u"Grau 1"_s);

    // The house profile reads the technician's grade through the member table.
    EXPECT_EQ(Valor(u"select SDI.GRAU from CADASTRO CAD left join SUPORTE_DEPTO_INTEGRANTE SDI "
                    "on (CAD.ID = SDI.FK_CADASTRO) where CAD.ID = 102"_s)
                  .AsInteger(),
        2);
}

TEST_F(RegistroDepartamento, DeletingADepartmentTakesItsMembersAlong)
{
    FCad->LoadFromDBChildrens({ Variant(5) });
    ASSERT_EQ(FCad->Integrantes()->DtSet()->RecordCount(), 2);
    FCad->Excluir();
    FCad->SendToDB();
    EXPECT_EQ(Valor(u"select count(*) from SUPORTE_DEPARTAMENTO where ID = 5"_s).AsInteger(), 0);
    EXPECT_EQ(Valor(u"select count(*) from SUPORTE_DEPTO_INTEGRANTE where FK_SUPORTE_DEPARTAMENTO = 5"_s)
                  .AsInteger(),
        0);
}

TEST_F(RegistroDepartamento, TheQueryFiltersByCodeDescriptionAndStatus)
{
    Executar(
        u"insert into SUPORTE_DEPARTAMENTO (ID, FK_CADASTRO_DEPARTAMENTO, STATUS, GRAU) values (6, 10, 1, 1)"_s);
    auto consulta
        = std::unique_ptr<TCns_SuporteDepartamento>(TBasePesquisa::Create<TCns_SuporteDepartamento>(nullptr));
    struct TCaso {
        int ID;
        const char *Descricao;
        quint8 Status;
        QList<int> Esperados;
    };
    const TCaso casos[] = {
        { 0, "", TCns_SuporteDepartamento::kSemStatus, { 5, 6 } },
        { 0, "", 0, { 5 } },
        { 0, "", 1, { 6 } },
        { 6, "", TCns_SuporteDepartamento::kSemStatus, { 6 } },
        { 0, "MERC", TCns_SuporteDepartamento::kSemStatus, { 5 } },
        { 0, "O'", TCns_SuporteDepartamento::kSemStatus, {} },
    };
    for (const TCaso &caso : casos) {
        consulta->ID = caso.ID;
        consulta->Descricao = QString::fromUtf8(caso.Descricao);
        consulta->Status = caso.Status;
        consulta->Abrir();
        QList<int> achados;
        TDataSet &linhas = *consulta->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            achados << linhas.FieldByName(u"ID"_s).AsInteger();
        EXPECT_EQ(achados, caso.Esperados) << caso.ID << caso.Descricao;
        EXPECT_EQ(consulta->Status, TCns_SuporteDepartamento::kSemStatus)
            << "the filters hold for one opening";
        consulta->Fechar(true);
    }
    consulta->Status = 1;
    consulta->Abrir();
    EXPECT_EQ(consulta->DtSet()->FieldByName(u"STATUS"_s).Text(), u"Inativo"_s);
    EXPECT_EQ(consulta->DtSet()->FieldByName(u"DESCRICAO"_s).AsString(), u"SUPORTE"_s);
}

} // namespace
