#include "access/TOtr_Usuario.h"

#include "access/TPN_Mensagem.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Criptografia.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

#include <memory>
#include <optional>

namespace {

const QString kColunasUsuario = QStringLiteral(
    "select first 1 NEW_TIPO_SENHA, NEW_CODIGO_VALIDACAO, NEW_SALT, SENHA, CODIGO_VALIDACAO, "
    "ID, NOME, NEW_SENHA from SYS_USUARIO where %1 = :VALOR");

struct TLinhaUsuario {
    Variant TipoSenha;
    Variant NovoCodigo;
    Variant Salt;
    Variant Senha;
    Variant Codigo;
    Variant ID;
    Variant Nome;
    Variant NovaSenha;
};

bool EmBranco(const QString &pTexto)
{
    return pTexto.trimmed().isEmpty();
}

bool EsquemaAntigo(const Variant &pTipoSenha)
{
    return pTipoSenha.IsNullOrEmpty() || pTipoSenha.AsInteger() == 0;
}

// pColuna is one of this file's column names, never input; the value is bound.
std::optional<TLinhaUsuario> LerUsuario(const QString &pColuna, const QString &pValor)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsSQL> comando(transacao->GetNewAbsSQL());
    transacao->StartTransaction();
    try {
        comando->SQL().SetText(kColunasUsuario.arg(pColuna));
        comando->ParamByName(QStringLiteral("VALOR")).SetAsString(pValor);
        comando->ExecQuery();
        std::optional<TLinhaUsuario> linha;
        if (!comando->IsEmpty()) {
            auto campo = [&comando](const char *pNome) {
                return comando->FieldByName(QLatin1String(pNome)).AsVariant();
            };
            linha = TLinhaUsuario { campo("NEW_TIPO_SENHA"), campo("NEW_CODIGO_VALIDACAO"), campo("NEW_SALT"),
                campo("SENHA"), campo("CODIGO_VALIDACAO"), campo("ID"), campo("NOME"), campo("NEW_SENHA") };
        }
        comando->Close();
        transacao->Commit();
        return linha;
    } catch (...) {
        transacao->Rollback();
        throw;
    }
}

// The first row's ID of a legacy table whose NOME and SENHA match; 0 when none.
int IdTabelaLegada(const QString &pTabela, const QString &pNome, const QString &pSenha)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsSQL> comando(transacao->GetNewAbsSQL());
    transacao->StartTransaction();
    try {
        comando->SQL().SetText(
            QStringLiteral("select first 1 ID from %1 where NOME = :NOME and SENHA = :SENHA").arg(pTabela));
        comando->ParamByName(QStringLiteral("NOME")).SetAsString(pNome);
        comando->ParamByName(QStringLiteral("SENHA")).SetAsString(pSenha);
        comando->ExecQuery();
        const int id = comando->IsEmpty() ? 0 : comando->FieldByName(QStringLiteral("ID")).AsInteger();
        comando->Close();
        transacao->Commit();
        return id;
    } catch (...) {
        transacao->Rollback();
        throw;
    }
}

QString Texto(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? QString() : pValor.AsString();
}

QString Embaralhar(const QString &pSenha)
{
    return Rtl::FromAnsi(TPN_Criptografia::Criptografar(Rtl::ToAnsi(pSenha)));
}

QString Desembaralhar(const Variant &pSenha)
{
    return Rtl::FromAnsi(TPN_Criptografia::DesCriptografar(Rtl::ToAnsi(Texto(pSenha))));
}

QString HashSenhaTexto(const QString &pSenha, const QString &pSalt)
{
    return Rtl::FromAnsi(TOtr_Usuario::HashSenha(Rtl::ToAnsi(pSenha), Rtl::ToAnsi(pSalt)));
}

QString HashCodigoTexto(const QString &pCodigo)
{
    return Rtl::FromAnsi(TOtr_Usuario::HashCodigo(Rtl::ToAnsi(pCodigo)));
}

// A failed move leaves the user on the older scheme until a later login.
void MigraSenhaUsuario(const TLinhaUsuario &pLinha)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    try {
        std::unique_ptr<TAbsSQL> comando(transacao->GetNewAbsSQL());
        const QString salt = Rtl::FromAnsi(TPN_Criptografia::GerarSalt());
        transacao->StartTransaction();
        comando->SQL().SetText(QStringLiteral("UPDATE SYS_USUARIO\rSET NEW_SENHA = :NEW_SENHA,\rNEW_SALT  = "
                                              ":NEW_SALT,\rNEW_CODIGO_VALIDACAO = :NEW_CODIGO_VALIDACAO,\r"
                                              "NEW_TIPO_SENHA = :NEW_TIPO_SENHA\rWhere ID = :ID_USUARIO"));
        comando->ParamByName(QStringLiteral("NEW_SENHA"))
            .SetAsString(HashSenhaTexto(Desembaralhar(pLinha.Senha), salt));
        comando->ParamByName(QStringLiteral("NEW_SALT")).SetAsString(salt);
        if (pLinha.Codigo.IsNullOrEmpty())
            comando->ParamByName(QStringLiteral("NEW_CODIGO_VALIDACAO")).Clear();
        else
            comando->ParamByName(QStringLiteral("NEW_CODIGO_VALIDACAO"))
                .SetAsString(HashCodigoTexto(Texto(pLinha.Codigo)));
        comando->ParamByName(QStringLiteral("NEW_TIPO_SENHA")).SetAsInteger(1);
        comando->ParamByName(QStringLiteral("ID_USUARIO")).SetAsInteger(pLinha.ID.AsInteger());
        comando->ExecSQL();
        transacao->Commit();
    } catch (...) {
        try {
            if (transacao->InTransaction())
                transacao->Rollback();
        } catch (...) {
            // The login goes on; the move is tried again next time.
        }
    }
}

bool ValidaTabela(QString &N, QString &P, QString &C, int &pIDUsuario)
{
    const std::optional<TLinhaUsuario> R = LerUsuario(QStringLiteral("NOME"), N);
    Variant S = R ? R->TipoSenha : Variant::Null();
    std::optional<TLinhaUsuario> K;
    bool kPeloCodigoAntigo = false;
    if (!EmBranco(C)) {
        K = LerUsuario(QStringLiteral("NEW_CODIGO_VALIDACAO"), HashCodigoTexto(C));
        if (K) {
            S = Variant(1);
        } else {
            K = LerUsuario(QStringLiteral("CODIGO_VALIDACAO"), C);
            S = K ? K->TipoSenha : Variant::Null();
            kPeloCodigoAntigo = true;
        }
    }

    const bool antigo = EsquemaAntigo(S);
    if (antigo) {
        P = Embaralhar(P);
    } else {
        const QString salt = R && !EmBranco(N) ? Texto(R->Salt) : QString();
        if (!EmBranco(P))
            P = HashSenhaTexto(P, salt);
        if (!EmBranco(C))
            C = HashCodigoTexto(C);
        if (kPeloCodigoAntigo)
            K.reset();
    }
    auto colunaSenha
        = [antigo](const TLinhaUsuario &pLinha) { return antigo ? pLinha.Senha : pLinha.NovaSenha; };
    auto colunaCodigo
        = [antigo](const TLinhaUsuario &pLinha) { return antigo ? pLinha.Codigo : pLinha.NovoCodigo; };

    bool valido = false;
    bool migrado = false;
    if (!EmBranco(N) && !EmBranco(P)) {
        valido = R && !R->ID.IsNull() && !colunaSenha(*R).IsNull() && colunaSenha(*R).AsString() == P;
        pIDUsuario = valido ? R->ID.AsInteger() : 0;
        if (valido) {
            if (antigo) {
                MigraSenhaUsuario(*R);
                migrado = true;
            }
            if (!colunaCodigo(*R).IsNull())
                C = colunaCodigo(*R).AsString();
            K = R;
        }
    }
    if (!EmBranco(C)) {
        valido = K.has_value();
        pIDUsuario = valido ? K->ID.AsInteger() : 0;
        if (valido) {
            if (!K->Nome.IsNull())
                N = K->Nome.AsString();
            if (antigo) {
                if (!migrado)
                    MigraSenhaUsuario(*K);
                P = Desembaralhar(K->Senha);
            }
        }
    }
    if (!valido)
        pIDUsuario = 0;
    return valido;
}

bool ValidaTabelaAntiga(const QString &N, const QString &P, int &pIDUsuario)
{
    const int idAntigo
        = EmBranco(N) || EmBranco(P) ? 0 : IdTabelaLegada(QStringLiteral("USUARIO"), N, Embaralhar(P));
    TDadosGerais::getInstance().UsuarioAtual().OldID = idAntigo;
    const Variant id = TBaseDadosPadrao::BD()->GetLookup(Variant(idAntigo), QStringLiteral("FK_OLD_USER"),
        QStringLiteral("SYS_USUARIO"), QStringLiteral("ID"));
    if (id.IsNullOrEmpty())
        throw TExceptionValidacao(QStringLiteral(
            "Usuário legado não encontrado! favor informar no cadastro de usuários do norvia server!"));
    pIDUsuario = id.AsInteger();
    return idAntigo != 0;
}

} // namespace

bool TOtr_Usuario::ValidaUsuario(AnsiString &pUsuario, AnsiString &pSenha, AnsiString &pUsuarioCodigo,
    int &pIDUsuario, TLoginTipo pLoginTipo)
{
    QString nome = Rtl::FromAnsi(pUsuario);
    QString senha = Rtl::FromAnsi(pSenha);
    QString codigo = Rtl::FromAnsi(pUsuarioCodigo);
    pIDUsuario = 0;
    bool valido = false;
    switch (pLoginTipo) {
    case TLoginTipo::LgnTabela:
        valido = ValidaTabela(nome, senha, codigo, pIDUsuario);
        break;
    case TLoginTipo::LgnTabelaAntiga:
        valido = ValidaTabelaAntiga(nome, senha, pIDUsuario);
        codigo.clear();
        break;
    case TLoginTipo::LgnTabelaCatho:
        senha = senha.toLower();
        pIDUsuario
            = EmBranco(nome) || EmBranco(senha) ? 0 : IdTabelaLegada(QStringLiteral("USUARIOS"), nome, senha);
        valido = pIDUsuario != 0;
        codigo.clear();
        break;
    default:
        return false;
    }
    pUsuario = Rtl::ToAnsi(nome);
    pSenha = Rtl::ToAnsi(senha);
    pUsuarioCodigo = Rtl::ToAnsi(codigo);
    return valido;
}

bool TOtr_Usuario::ValidaUsuario(
    const AnsiString &pUsuario, const AnsiString &pSenha, int &pIDUsuario, TLoginTipo pLoginTipo)
{
    AnsiString usuario = pUsuario;
    AnsiString senha = pSenha;
    AnsiString codigo;
    return ValidaUsuario(usuario, senha, codigo, pIDUsuario, pLoginTipo);
}

int TOtr_Usuario::StatusUsuario(int pIDUsuario, TLoginTipo pLoginTipo)
{
    if (pLoginTipo != TLoginTipo::LgnTabela && pLoginTipo != TLoginTipo::LgnTabelaAntiga)
        return 0;
    const Variant status = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pIDUsuario), QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QStringLiteral("STATUS"));
    // A user without a status row refuses the login rather than counting as active.
    return status.IsNullOrEmpty() ? 1 : status.AsInteger();
}

TUsuarioTipo TOtr_Usuario::TipoUsuario(int pIDUsuario, TLoginTipo pLoginTipo)
{
    if (pLoginTipo == TLoginTipo::LgnTabelaCatho)
        return TUsuarioTipo::UsTp_Administrador;
    if (pLoginTipo != TLoginTipo::LgnTabela && pLoginTipo != TLoginTipo::LgnTabelaAntiga)
        return TUsuarioTipo::UsTp_Usuario;
    const Variant tipo = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pIDUsuario), QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QStringLiteral("TIPO"));
    return !tipo.IsNullOrEmpty() && tipo.AsInteger() == 1 ? TUsuarioTipo::UsTp_Administrador
                                                          : TUsuarioTipo::UsTp_Usuario;
}

AnsiString TOtr_Usuario::HashSenha(const AnsiString &pSenha, const AnsiString &pSalt)
{
    return TPN_Criptografia::CriptografarSenha(pSenha, pSalt);
}

AnsiString TOtr_Usuario::HashCodigo(const AnsiString &pCodigo)
{
    return HashSenha(pCodigo, Rtl::ToAnsi(TConstanteInitialization::GetSaltCodigoValidacao()));
}

AnsiString TOtr_Usuario::ValorVerificacao(const QString &pNome, const QString &pSenhaAntiga, int pTipo)
{
    return TPN_Criptografia::CriptografarSha1(
        Rtl::ToAnsi(pNome + QLatin1Char('|') + pSenhaAntiga + QLatin1Char('|') + QString::number(pTipo)));
}

bool TOtr_Usuario::AcessoUsuario(const QString &pFK_Modulo)
{
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    if (usuario.Tipo == TUsuarioTipo::UsTp_Administrador)
        return true;
    TAbsDataBase *base = TBaseDadosPadrao::BD();
    const Variant modulo = base->GetLookup(
        Variant(pFK_Modulo), QStringLiteral("CODIGO"), QStringLiteral("SYS_MODULO"), QStringLiteral("ID"));
    // A row that denies is no access: only the values that allow open the module.
    const Variant acesso = modulo.IsNullOrEmpty()
        ? Variant::Null()
        : base->GetLookup(Variant(modulo.AsInteger()), QStringLiteral("FK_MODULO"),
            QStringLiteral("SYS_USUARIO_MODULO"), QStringLiteral("PERMISSAO"),
            QStringLiteral("FK_USUARIO = ") + QString::number(usuario.ID));
    const int valor = acesso.IsNullOrEmpty() ? -1 : acesso.AsInteger();
    if (valor == static_cast<int>(TSysPermicao::SysPerc_Sim)
        || valor == static_cast<int>(TSysPermicao::SysPerc_NaoSeAplica))
        return true;
    TPN_Mensagem::Aviso(QStringLiteral("Acesso Negado!\rUsuário sem permissão para acessar o Formulário!"));
    return false;
}
