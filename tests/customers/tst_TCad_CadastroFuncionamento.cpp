#include "CadastroTeste.h"

#include "core/TExceptions.h"
#include "customers/TCad_Cadastro.h"
#include "customers/TCad_CadastroFuncionamento.h"
#include "customers/TfCns_ObservacaoModulos.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNControles.h"

#include <QTest>

using TestCadastro::TBaseCadastro;
using namespace Qt::StringLiterals;

namespace {

// Party 40 with two store modules (shipping, enabled; payment, disabled) and party 41 with
// one general module.
class Funcionamento : public TBaseCadastro {
protected:
    void SetUp() override
    {
        TBaseCadastro::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (40, 'LOJA', 'S', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (41, 'OUTRA', 'S', 1)",
            "insert into ECM_MODULO (ID, NOME_MODULO, TIPO_MODULO) values (1, 'CORREIOS', 1)",
            "insert into ECM_MODULO (ID, NOME_MODULO, TIPO_MODULO) values (2, 'PIX', 2)",
            "insert into ECM_MODULO (ID, NOME_MODULO, TIPO_MODULO) values (3, 'BANNER', 0)",
            "insert into ECM_CADASTRO_MODULOS (ID, FK_CADASTRO, FK_ECM_MODULO, STATUS, CONFIGURACAO_MODULO) "
            "values "
            "(10, 40, 1, 1, '{\"SERVIÇO\": \"Sedex\", \"PESO\": 2.5, \"ATIVO\": true}')",
            "insert into ECM_CADASTRO_MODULOS (ID, FK_CADASTRO, FK_ECM_MODULO, STATUS, CONFIGURACAO_MODULO) "
            "values "
            "(11, 40, 2, 0, '{}')",
            "insert into ECM_CADASTRO_MODULOS (ID, FK_CADASTRO, FK_ECM_MODULO, STATUS, CONFIGURACAO_MODULO) "
            "values "
            "(12, 41, 3, 1, '[1, 2]')",
            "insert into ECM_CADASTRO_MODULOS (ID, FK_CADASTRO, FK_ECM_MODULO, STATUS, CONFIGURACAO_MODULO) "
            "values "
            "(13, 41, 3, 1, '{\"A\": ')" });
        FCadastro = Criar<TCad_Cadastro>();
        FHorario = TBaseSistema::Create<TCad_CadastroFuncionamento>(FCadastro.get());
        FCadastro->LoadFromDBChildrens({ Variant(40) });
    }

    QString Recusa()
    {
        try {
            FHorario->Gravar();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }

    std::unique_ptr<TCad_Cadastro> FCadastro;
    TCad_CadastroFuncionamento *FHorario = nullptr;
};

TEST_F(Funcionamento, ANewPeriodHasEveryDayOffHoursUnusedAndDaylightSavingOn)
{
    FHorario->Incluir();
    for (const QString &dia : TCad_CadastroFuncionamento::CamposDias())
        EXPECT_EQ(FHorario->Campo(dia)->AsString(), u"N"_s) << dia.toStdString();
    EXPECT_EQ(FHorario->Campo(u"UTILIZA_HORA_FUNC"_s)->AsString(), u"N"_s);
    EXPECT_EQ(FHorario->Campo(u"UTILIZA_HORA_VERAO"_s)->AsString(), u"S"_s);
    EXPECT_EQ(FHorario->Campo(u"HORA_INICIAL"_s)->EditMask(), u"99:99;1;_"_s);
    FHorario->Cancelar();
}

TEST_F(Funcionamento, HoursInUseNeedADayWhateverTheHours)
{
    const struct {
        const char *UsaHorario;
        const char *Dia;
        const char *Inicio;
        const char *Erro;
    } casos[] = {
        { "S", nullptr, "08:00", "Preencha o Período de Funcionamento!" },
        { "S", "CHK_SABADO", "", "" },
        { "S", "CHK_DOMINGO", "08:00", "" },
        { "N", nullptr, "", "" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Dia ? caso.Dia : "no day");
        FHorario->Incluir();
        FHorario->Campo(u"UTILIZA_HORA_FUNC"_s)->SetAsString(QString::fromLatin1(caso.UsaHorario));
        if (caso.Dia)
            FHorario->Campo(QString::fromLatin1(caso.Dia))->SetAsString(u"S"_s);
        FHorario->Campo(u"HORA_INICIAL"_s)->SetAsString(QString::fromLatin1(caso.Inicio));
        EXPECT_EQ(Recusa(), QString::fromUtf8(caso.Erro));
        FHorario->Cancelar();
    }
}

TEST_F(Funcionamento, TimeZoneTextsStoreTheirCodeAndAnyOtherTextNull)
{
    FHorario->Incluir();
    TField &fuso = *FHorario->Campo(u"FUSO_HORARIO"_s);
    const struct {
        const char *Texto;
        int Codigo; // -1: null
    } casos[] = { { "UTC-4 (Hora da Amazônia)", 1 }, { "UTC-5 (Hora do Acre)", 2 }, { "", -1 },
        { "UTC-3 (Hora de Brasília)", 0 }, { "UTC+1", -1 } };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Texto);
        fuso.SetText(QString::fromUtf8(caso.Texto));
        if (caso.Codigo < 0) {
            EXPECT_TRUE(fuso.IsNull());
            EXPECT_EQ(fuso.DisplayText(), QString());
        } else {
            EXPECT_EQ(fuso.AsInteger(), caso.Codigo);
            EXPECT_EQ(fuso.DisplayText(), QString::fromUtf8(caso.Texto));
        }
    }
    FHorario->Cancelar();
}

TEST_F(Funcionamento, OpeningHoursAreSavedWithTheParty)
{
    FCadastro->Editar();
    FHorario->Incluir();
    FHorario->Campo(u"UTILIZA_HORA_FUNC"_s)->SetAsString(u"S"_s);
    FHorario->Campo(u"CHK_SEGUNDA"_s)->SetAsString(u"S"_s);
    FHorario->Campo(u"HORA_INICIAL"_s)->SetAsString(u"08:00"_s);
    FHorario->Campo(u"HORA_FINAL"_s)->SetAsString(u"18:00"_s);
    FHorario->Campo(u"FUSO_HORARIO"_s)->SetText(u"UTC-4 (Hora da Amazônia)"_s);
    FHorario->Gravar();
    FHorario->SendToDB();
    EXPECT_EQ(Valor(u"select HORA_INICIAL || '-' || HORA_FINAL || '/' || CHK_SEGUNDA || CHK_TERCA || '/' || "
                    u"FUSO_HORARIO "
                    "from CADASTRO_FUNCIONAMENTO where FK_CADASTRO = 40"_s)
                  .AsString(),
        u"08:00-18:00/SN/1"_s);
}

TEST_F(Funcionamento, TheModuleListFiltersByCustomerStatusAndType)
{
    auto modulos = std::unique_ptr<TCns_ClienteModulos>(TBasePesquisa::Create<TCns_ClienteModulos>(nullptr));
    const struct {
        const char *Caso;
        int Cliente, Status, Tipo;
        QList<int> Esperados;
    } casos[] = {
        { "every module of 40", 40, 255, 255, { 10, 11 } },
        { "enabled", 40, 1, 255, { 10 } },
        { "disabled", 40, 0, 255, { 11 } },
        { "payment", 40, 255, 2, { 11 } },
        { "general of 40", 40, 255, 0, {} },
        { "out of range reads as none", 41, 7, 9, { 12, 13 } },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        modulos->FCliente = caso.Cliente;
        modulos->FStatus = caso.Status;
        modulos->FTpModulo = caso.Tipo;
        modulos->Abrir();
        QList<int> ids;
        for (modulos->DtSet()->First(); !modulos->DtSet()->Eof(); modulos->DtSet()->Next())
            ids << modulos->DtSet()->FieldByName(u"ID"_s).AsInteger();
        EXPECT_EQ(ids, caso.Esperados);
        modulos->Fechar(true);
    }
    modulos->FID = 10;
    modulos->Abrir();
    EXPECT_EQ(modulos->DtSet()->FieldByName(u"STATUS"_s).DisplayText(), u"Habilitado"_s);
    EXPECT_EQ(modulos->DtSet()->FieldByName(u"TIPO_MODULO"_s).DisplayText(), u"Envio"_s);
}

TEST_F(Funcionamento, TheModuleViewerListsTheConfigurationOrRefusesIt)
{
    const struct {
        int Modulo;
        QList<QPair<QString, QString>> Linhas;
        const char *Erro;
    } casos[] = {
        { 10, { { u"SERVIÇO"_s, u"Sedex"_s }, { u"PESO"_s, u"2.5"_s }, { u"ATIVO"_s, u"true"_s } }, "" },
        { 11, {}, "" },
        { 12, {}, "Json em formato incorreto!" },
        { 13, {}, "Json em formato incorreto!" },
        { 99, {}, "Json em formato incorreto!" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Modulo);
        TfCns_ObservacaoModulos visor;
        QString erro;
        try {
            visor.CarregaDados(caso.Modulo);
        } catch (const TExceptionValidacao &E) {
            erro = E.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(caso.Erro));
        if (!erro.isEmpty())
            continue;
        QList<QPair<QString, QString>> linhas;
        TAbsMemDataSet &dados = *visor.Dados();
        for (dados.First(); !dados.Eof(); dados.Next())
            linhas.append(
                { dados.FieldByName(u"DESCRICAO"_s).AsString(), dados.FieldByName(u"VALOR"_s).AsString() });
        EXPECT_EQ(linhas, caso.Linhas);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return visor.Grd_Modulos->model()->rowCount() == caso.Linhas.size(); }));
    }
}

TEST_F(Funcionamento, TheModuleViewerClosesOnEscape)
{
    TfCns_ObservacaoModulos visor;
    visor.CarregaDados(10);
    visor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&visor));
    EXPECT_EQ(visor.windowTitle(), u"Informações do Módulo (ESC - Sair)"_s);
    QTest::keyClick(visor.Grd_Modulos, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !visor.isVisible(); }));
}

} // namespace
