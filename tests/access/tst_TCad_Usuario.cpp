#include "../data/tst_TAbsHelpers.h"
#include "tst_SessaoRegistros.h"

#include "access/CoresSistemaPadrao.h"
#include "access/TCad_CoresSistemaUsuario.h"
#include "access/TCad_Usuario.h"
#include "access/TOtr_Usuario.h"
#include "access/TRegraSenha.h"
#include "config/TCfg_Parametro.h"
#include "core/Rtl_Ansi.h"
#include "core/TExceptions.h"
#include "core/TPN_CRC32.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/T_ControleTBaseRegistro.h"
#include "data/dataset/TDataSet.h"

#include <gtest/gtest.h>

#include <memory>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

// Two employees, an accounting office, a customer, a company group and a profile; one user.
class RegistrosUsuario : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestSupport::IniciarSessaoRegistros(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        for (const char *sql :
            {
                "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, CHK_CONTABILIDADE, STATUS) "
                "values (1, 'ANA EMPREGADA', 'S', 'N', 1)",
                "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, CHK_CONTABILIDADE, STATUS) "
                "values (2, 'BRUNO EMPREGADO', 'S', 'N', 2)",
                "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, CHK_CONTABILIDADE, STATUS) "
                "values (3, 'CONTA CERTA LTDA', 'N', 'S', 1)",
                "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, CHK_CONTABILIDADE) "
                "values (4, 'CLIENTE QUALQUER', 'N', 'N')",
                "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (1, 'GRUPO NORTE')",
                "insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (1, 'SUPORTE')",
                "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (1, 'ANA', 0, 0, 1)",
                "set generator GEN_SYS_USUARIO to 10",
            })
            FObservador->Executar(QString::fromLatin1(sql));
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        FUsuario.reset(TBaseSistema::Create<TCad_Usuario>(nullptr));
    }

    void TearDown() override
    {
        FUsuario.reset();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // A new user with the given links, posted in memory.
    void Novo(const QString &pNome, int pFuncionario, int pGrupo)
    {
        FUsuario->Incluir();
        FUsuario->Campo(u"NOME"_s)->SetAsString(pNome);
        if (pFuncionario)
            FUsuario->Campo(u"FK_FUNCIONARIO"_s)->SetAsInteger(pFuncionario);
        if (pGrupo)
            FUsuario->Campo(u"FK_CADASTRO_GRUPO"_s)->SetAsInteger(pGrupo);
    }

    QString MensagemAoGravar()
    {
        try {
            FUsuario->Gravar();
            FUsuario->SendToDB();
        } catch (const Exception &E) {
            FUsuario->Cancelar();
            return E.Message();
        }
        return QString();
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TCad_Usuario> FUsuario;
};

TEST_F(RegistrosUsuario, NewUserIsAPlainUserAndSavesWithCheckValueAndLookups)
{
    Novo(u"CARLA"_s, 3, 0);
    EXPECT_EQ(FUsuario->Campo(u"TIPO"_s)->AsInteger(), 0);
    EXPECT_EQ(FUsuario->Campo(u"TIPO"_s)->Text(), u"Usuário"_s);
    EXPECT_EQ(FUsuario->Campo(u"LKP_FUNCIONARIO"_s)->AsString(), u"CONTA CERTA LTDA"_s);
    FUsuario->Campo(u"FK_USUARIO_PERFIL"_s)->SetAsInteger(1);
    EXPECT_EQ(FUsuario->Campo(u"LKP_PERFIL"_s)->AsString(), u"SUPORTE"_s);
    ASSERT_EQ(MensagemAoGravar(), QString());
    const int id = FUsuario->Campo(u"ID"_s)->AsInteger();
    EXPECT_EQ(id, 11);
    EXPECT_EQ(Valor(u"select MODULO from SYS_USUARIO where ID = 11"_s).AsString(),
        Rtl::FromAnsi(TOtr_Usuario::ValorVerificacao(u"CARLA"_s, QString(), 0)));
    EXPECT_EQ(Valor(u"select FK_USUARIO_PERFIL from SYS_USUARIO where ID = 11"_s).AsInteger(), 1);

    FUsuario->LoadFromDB({ Variant(id) });
    EXPECT_EQ(FUsuario->Campo(u"Descricao"_s)->AsString(), QString());
    EXPECT_EQ(FUsuario->Campo(u"CAD_STATUS"_s)->Text(), u"Ativo"_s);
}

TEST_F(RegistrosUsuario, EmployeeLookupOnlyTakesStaffAndClearsOtherParties)
{
    Novo(u"DAVI"_s, 4, 0);
    EXPECT_TRUE(FUsuario->Campo(u"FK_FUNCIONARIO"_s)->IsNull());
    FUsuario->Campo(u"FK_FUNCIONARIO"_s)->SetAsInteger(2);
    EXPECT_EQ(FUsuario->Campo(u"LKP_FUNCIONARIO"_s)->AsString(), u"BRUNO EMPREGADO"_s);
    EXPECT_EQ(FUsuario->Campo(u"CAD_STATUS"_s)->Text(), u"Inativo"_s);
}

TEST_F(RegistrosUsuario, ChecksBeforePostingInTheirOrder)
{
    const struct {
        const char *Nome;
        int Funcionario;
        int Grupo;
        const char *Mensagem;
    } casos[] = {
        { "", 0, 0, "Campo Funcionario / Contabilidade ou Grupo de Empresas tem que estar preenchido!" },
        { "", 2, 1,
            "Apenas um dos Campos Funcionario / Contabilidade ou Grupo de Empresas pode estar preenchido!" },
        { "  ", 2, 0, "Campo Nome não pode ser vazio!" },
        { "EDU", 0, 1, "" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Mensagem);
        Novo(QString::fromUtf8(caso.Nome), caso.Funcionario, caso.Grupo);
        EXPECT_EQ(MensagemAoGravar(), QString::fromUtf8(caso.Mensagem));
    }
}

TEST_F(RegistrosUsuario, UniqueIndexViolationsSpeakTheUsersLanguage)
{
    FObservador->Executar(
        u"insert into SYS_USUARIO (ID, NOME, TIPO, FK_CADASTRO_GRUPO) values (2, 'NORTE', 0, 1)"_s);
    const struct {
        const char *Nome;
        int Funcionario;
        int Grupo;
        const char *Mensagem;
    } casos[] = {
        { "ANA", 2, 0, "Esse Nome de usuário já existe." },
        { "OUTRA", 1, 0, "Esse funcionário já possui um usuário." },
        { "SUL", 0, 1, "Esse grupo de empresa já possui um usuário." },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Mensagem);
        Novo(QString::fromLatin1(caso.Nome), caso.Funcionario, caso.Grupo);
        EXPECT_EQ(MensagemAoGravar(), QString::fromUtf8(caso.Mensagem));
    }
    EXPECT_EQ(Valor(u"select count(*) from SYS_USUARIO"_s).AsInteger(), 2);
}

TEST_F(RegistrosUsuario, TypedPasswordIsStoredOnlyAsItsSaltedHash)
{
    FUsuario->LoadFromDB({ Variant(1) });
    FUsuario->Editar();
    FUsuario->Campo(u"NEW_SENHA"_s)->SetText(u"SEGREDO1"_s);
    const QString salt = FUsuario->Campo(u"NEW_SALT"_s)->AsString();
    ASSERT_EQ(salt.size(), 9);
    EXPECT_EQ(FUsuario->Campo(u"NEW_TIPO_SENHA"_s)->AsInteger(), 1);
    ASSERT_EQ(MensagemAoGravar(), QString());
    const QString hash = Valor(u"select NEW_SENHA from SYS_USUARIO where ID = 1"_s).AsString();
    EXPECT_EQ(hash, Rtl::FromAnsi(TOtr_Usuario::HashSenha("SEGREDO1", Rtl::ToAnsi(salt))));
    int id = 0;
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario("ANA", "SEGREDO1", id, TLoginTipo::LgnTabela));
    EXPECT_EQ(id, 1);

    // The same password again: the stored salt is reused, so the hash is the same.
    FUsuario->Editar();
    FUsuario->Campo(u"NEW_SALT"_s)->Clear();
    FUsuario->Campo(u"NEW_SENHA"_s)->SetText(u"SEGREDO1"_s);
    ASSERT_EQ(MensagemAoGravar(), QString());
    EXPECT_EQ(Valor(u"select NEW_SENHA from SYS_USUARIO where ID = 1"_s).AsString(), hash);
}

// Every character of a password must have its own byte in the code page the hashes are made
// from: one that would become "?" would make all such passwords one.
TEST_F(RegistrosUsuario, APasswordTheCodePageCannotHoldIsRefusedWhenSet)
{
    const struct {
        const char *Senha;
        bool Aceita;
    } casos[] = {
        { "ÁGUA123", true },
        { "çãoéü1", true },
        { "€uro-99", true },
        { "senha?1", true },
        { "пароль", false },
        { "секрет1", false },
        { "senha😀", false },
        { "abc日本語", false },
        { "Ωmega12", false },
    };
    const QString recusa = TRegraSenha::Mensagem(TFalhaSenha::Caracteres, TTextosSenha::Cadastro);
    EXPECT_TRUE(recusa.contains(u"caracteres não aceitos"_s)) << recusa.toStdString();
    for (const auto &caso : casos) {
        const QString senha = QString::fromUtf8(caso.Senha);
        EXPECT_EQ(TRegraSenha::Verificar(senha, senha),
            caso.Aceita ? TFalhaSenha::Nenhuma : TFalhaSenha::Caracteres)
            << caso.Senha;
        const QString antes
            = Valor(u"select coalesce(NEW_SENHA, '') from SYS_USUARIO where ID = 1"_s).AsString();
        FUsuario->LoadFromDB({ Variant(1) });
        FUsuario->Editar();
        QString mensagem;
        try {
            FUsuario->Campo(u"NEW_SENHA"_s)->SetText(senha);
        } catch (const TExceptionValidacao &E) {
            mensagem = E.Message();
        }
        int id = 0;
        if (caso.Aceita) {
            EXPECT_EQ(mensagem, QString()) << caso.Senha;
            ASSERT_EQ(MensagemAoGravar(), QString()) << caso.Senha;
            EXPECT_TRUE(TOtr_Usuario::ValidaUsuario("ANA", Rtl::ToAnsi(senha), id, TLoginTipo::LgnTabela))
                << caso.Senha;
        } else {
            EXPECT_EQ(mensagem, recusa) << caso.Senha;
            FUsuario->Cancelar();
            EXPECT_EQ(
                Valor(u"select coalesce(NEW_SENHA, '') from SYS_USUARIO where ID = 1"_s).AsString(), antes)
                << caso.Senha;
        }
    }
}

TEST_F(RegistrosUsuario, ChangingOnlyTheStatusRewritesTheCheckValue)
{
    FObservador->Executar(u"update SYS_USUARIO set MODULO = 'ANTIGO' where ID = 1"_s);
    FUsuario->LoadFromDB({ Variant(1) });
    FUsuario->Editar();
    FUsuario->Campo(u"STATUS"_s)->SetText(u"Inativo"_s);
    ASSERT_EQ(MensagemAoGravar(), QString());
    EXPECT_EQ(Valor(u"select STATUS from SYS_USUARIO where ID = 1"_s).AsInteger(), 1);
    EXPECT_EQ(Valor(u"select MODULO from SYS_USUARIO where ID = 1"_s).AsString(),
        Rtl::FromAnsi(TOtr_Usuario::ValorVerificacao(u"ANA"_s, QString(), 0)));
}

TEST_F(RegistrosUsuario, CodedTextsStoreTheirNumberAndIgnoreUnknownOnes)
{
    FUsuario->LoadFromDB({ Variant(1) });
    FUsuario->Editar();
    TField &tipo = *FUsuario->Campo(u"TIPO"_s);
    tipo.SetText(u"Administrador"_s);
    EXPECT_EQ(tipo.AsInteger(), 1);
    tipo.SetText(u"administrador"_s);
    EXPECT_EQ(tipo.AsInteger(), 1);
    tipo.SetText(QString());
    EXPECT_EQ(tipo.AsInteger(), 1);
    FUsuario->Cancelar();
}

TEST_F(RegistrosUsuario, AnAdministratorIsAllowedEveryLoadedModule)
{
    FObservador->Executar(u"insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA) "
                          "values (1, 'TfCad_Tarefa', 'CADASTRAR TAREFAS', 1, 0, 0, '[13]')"_s);
    FObservador->Executar(
        u"insert into SYS_MODULO (ID, MODULO, DESCRICAO) values (2, 'SemGrupo', 'SEM GRUPO')"_s);
    for (int modulo : { 1, 2 })
        FObservador->Executar(u"insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO) "
                              "values (%1, 1, %1, 1)"_s.arg(modulo));
    auto *modulos = TBaseSistema::Create<TCad_UsuarioModulo>(FUsuario.get());
    FUsuario->LoadFromDBChildrens({ Variant(1) });
    ASSERT_EQ(modulos->DtSet()->RecordCount(), 1); // only modules with type, group and subgroup
    const quint32 crc = quint32(StringCrc32("TFCAD_TAREFA"));
    const QString crcTexto = u"%1"_s.arg(crc, 8, 16, QLatin1Char('0')).toUpper();
    EXPECT_EQ(modulos->Campo(u"DESCRICAO_SISTEMA"_s)->AsString(),
        u"CADASTRAR TAREFAS - ["_s + QString::fromUtf8(TiposModuloSistema[13].Nome) + u"]  - "_s + crcTexto);
    FUsuario->Editar();
    FUsuario->Campo(u"TIPO"_s)->SetText(u"Administrador"_s);
    EXPECT_EQ(modulos->Campo(u"PERMISSAO"_s)->AsInteger(), 0);
    ASSERT_EQ(MensagemAoGravar(), QString());
    EXPECT_EQ(Valor(u"select PERMISSAO from SYS_USUARIO_MODULO where ID = 1"_s).AsInteger(), 0);
    EXPECT_EQ(Valor(u"select PERMISSAO from SYS_USUARIO_MODULO where ID = 2"_s).AsInteger(), 1);
}

// ---- the user list ----------------------------------------------------------------------------

class ListaUsuarios : public RegistrosUsuario {
protected:
    void SetUp() override
    {
        RegistrosUsuario::SetUp();
        for (const char *sql : {
                 "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (2, 'ANA MARIA', "
                 "0, 1, 2)",
                 "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO, FK_USUARIO_PERFIL) "
                 "values (3, 'CONTADOR', 0, 0, 3, 1)",
                 "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_CADASTRO_GRUPO) values (4, 'BETA', 0, "
                 "0, 1)",
             })
            FObservador->Executar(QString::fromLatin1(sql));
        FLista.reset(TBaseConsulta::Create<TCns_Usuario>(nullptr));
    }

    void TearDown() override
    {
        FLista.reset();
        RegistrosUsuario::TearDown();
    }

    QStringList Linhas()
    {
        QStringList linhas;
        TAbsQuery &dados = *FLista->DtSet();
        for (dados.First(); !dados.Eof(); dados.Next())
            linhas << dados.FieldByName(u"ID"_s).AsString() + u':'
                    + dados.FieldByName(u"REFERENCIA"_s).AsString();
        return linhas;
    }

    std::unique_ptr<TCns_Usuario> FLista;
};

TEST_F(ListaUsuarios, FiltersAndReferenceKinds)
{
    const struct {
        int Referencia;
        int Status;
        int Perfil;
        int Grupo;
        int Funcionario;
        const char *Nome;
        QStringList Esperado;
    } casos[] = {
        { 3, -1, 0, 0, 0, "",
            { u"1:Funcionário"_s, u"2:Funcionário"_s, u"4:Grupo de Empresas"_s, u"3:Contabilidade"_s } },
        { 0, -1, 0, 0, 0, "", { u"1:Funcionário"_s, u"2:Funcionário"_s } },
        { 1, -1, 0, 0, 0, "", { u"3:Contabilidade"_s } },
        { 2, -1, 0, 0, 0, "", { u"4:Grupo de Empresas"_s } },
        { 0, 1, 0, 0, 0, "", { u"2:Funcionário"_s } },
        { 3, 2, 1, 0, 0, "", { u"3:Contabilidade"_s } },
        { 3, -1, 0, 1, 0, "", { u"4:Grupo de Empresas"_s } },
        { 3, -1, 0, 0, 2, "", { u"2:Funcionário"_s } },
        { 3, -1, 0, 0, 0, "NTA", { u"3:Contabilidade"_s } },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Referencia * 100 + caso.Status);
        FLista->FReferencia = caso.Referencia;
        FLista->FStatus = caso.Status;
        FLista->FPerfilID = caso.Perfil;
        FLista->FEmpresa_Grupo = caso.Grupo;
        FLista->FFuncionario = caso.Funcionario;
        FLista->FNome = QString::fromLatin1(caso.Nome);
        FLista->Abrir();
        EXPECT_EQ(Linhas(), caso.Esperado);
    }
    // Closing resets every filter but the reference kind.
    FLista->FReferencia = 1;
    FLista->FID = 3;
    FLista->Fechar();
    EXPECT_EQ(FLista->FID, 0);
    EXPECT_EQ(FLista->FStatus, -1);
    EXPECT_EQ(FLista->FReferencia, 1);
    EXPECT_EQ(FLista->GetID(), 0);
}

} // namespace
