#include "access/TCad_Usuario.h"

#include "access/TOtr_Usuario.h"
#include "access/TRegraSenha.h"
#include "config/TCfg_ParametroCodigos.h"
#include "core/Rtl_Ansi.h"
#include "core/TExceptions.h"
#include "core/TPN_CRC32.h"
#include "core/TPN_Criptografia.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const TColunaCodificada &CodigoTipo()
{
    static const TColunaCodificada codigo { u"TIPO"_s, TColunaCodificada::ListaMantemInvalido,
        TextosTipoUsuario() };
    return codigo;
}

const TColunaCodificada &CodigoStatus()
{
    static const TColunaCodificada codigo { u"STATUS"_s, TColunaCodificada::ListaMantemInvalido,
        TextosStatusUsuario() };
    return codigo;
}

const TColunaCodificada &CodigoStatusCadastro()
{
    static const TColunaCodificada codigo { u"CAD_STATUS"_s, TColunaCodificada::ListaMantemInvalido,
        { u"Indefinido"_s, u"Ativo"_s, u"Inativo"_s } };
    return codigo;
}

struct TMensagemIndice {
    const char *Indice;
    const char *Mensagem;
};

const TMensagemIndice kMensagensIndice[] = {
    { "IND_SYS_USUARIO_1", "Esse funcionário já possui um usuário." },
    { "IND_SYS_USUARIO_2", "Esse Nome de usuário já existe." },
    { "IND_SYS_USUARIO_3", "Esse grupo de empresa já possui um usuário." },
};

void TraduzirIndice(Exception &E)
{
    for (const TMensagemIndice &indice : kMensagensIndice)
        if (E.Message().contains(QLatin1String(indice.Indice))) {
            E.SetMessage(QString::fromUtf8(indice.Mensagem));
            return;
        }
}

bool Vazio(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsString().trimmed().isEmpty() || pCampo.AsString() == u"0";
}

// "[13][2]" gives "[Caldrix] [Produto 02] ": each tag named from the product table.
QString NomesProgramas(const QString &pSistema)
{
    static const QRegularExpression tag(u"\\[(\\d+)\\]"_s);
    QString nomes;
    for (const QRegularExpressionMatch &achado : tag.globalMatch(pSistema)) {
        const int numero = achado.captured(1).toInt();
        const bool conhecido = numero >= 0 && numero < int(TiposModuloSistema.size());
        nomes
            += u'[' + (conhecido ? QString::fromUtf8(TiposModuloSistema[numero].Nome) : QString()) + u"] "_s;
    }
    return nomes;
}

} // namespace

const QStringList &TextosTipoUsuario()
{
    static const QStringList textos { u"Usuário"_s, u"Administrador"_s };
    return textos;
}

const QStringList &TextosStatusUsuario()
{
    static const QStringList textos { u"Ativo"_s, u"Inativo"_s };
    return textos;
}

// ---- TCad_Usuario ---------------------------------------------------------------------------

void TCad_Usuario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"SYS_USUARIO"_s;
    FDefTabela.Generator = u"GEN_SYS_USUARIO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select SUser.*, Cad.RAZAO_SOCIAL as LKP_FUNCIONARIO, Cad.STATUS as CAD_STATUS, "
                            "Grp.DESCRICAO as Descricao, Prf.DESCRICAO as LKP_PERFIL "
                            "from SYS_USUARIO SUser "
                            "left join CADASTRO Cad on Cad.ID = SUser.FK_FUNCIONARIO "
                            "left join CADASTRO_GRUPO Grp on Grp.ID = SUser.FK_CADASTRO_GRUPO "
                            "left join SYS_USUARIO_PERFIL Prf on Prf.ID = SUser.FK_USUARIO_PERFIL "
                            "where SUser.ID = :ID"_s;
    const QString somenteEquipe = u"'S' in (CHK_CONTABILIDADE, CHK_FUNCIONARIO)"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_FUNCIONARIO"_s, u"LKP_FUNCIONARIO"_s,
        ftString, 50, somenteEquipe, true, TTipoLookup::TpLk_Funcionario);
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"STATUS"_s, u"FK_FUNCIONARIO"_s, u"CAD_STATUS"_s, ftInteger,
        0, somenteEquipe, false, TTipoLookup::TpLk_Funcionario);
    FDefTabela.AddLookup(u"CADASTRO_GRUPO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_CADASTRO_GRUPO"_s, u"Descricao"_s,
        ftString, 100, QString(), true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"SYS_USUARIO_PERFIL"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_USUARIO_PERFIL"_s,
        u"LKP_PERFIL"_s, ftString, 200, QString(), false, TTipoLookup::TpLk_Generico);
}

void TCad_Usuario::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *) {
        if (FDtSet->Status() == DtSetSt_Browsing)
            Campo(u"TIPO"_s)->SetAsInteger(0);
    };
    FDtSet->BeforePost = [this](TDataSet *) { DataSetBeforePost(); };
    for (const TColunaCodificada *codigo : { &CodigoTipo(), &CodigoStatus(), &CodigoStatusCadastro() })
        codigo->Ligar(*Campo(codigo->Coluna));
    TField::TFieldNotifyEvent regraTipo = std::move(Campo(u"TIPO"_s)->OnChange);
    Campo(u"TIPO"_s)->OnChange = [this, regraTipo](TField *Sender) {
        if (regraTipo)
            regraTipo(Sender);
        FieldOnChange(Sender);
    };
    Campo(u"NEW_SENHA"_s)->OnSetText
        = [this](TField *Sender, const QString &Text) { DigitarSenha(*Sender, Text); };
}

// An administrator is allowed every module.
void TCad_Usuario::FieldOnChange(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    const TDataSetState estado = FDtSet->State();
    if (FDtSet->Status() != DtSetSt_Browsing || (estado != dsEdit && estado != dsInsert))
        return;
    if (Sender->FieldName().compare(u"TIPO"_s, Qt::CaseInsensitive) != 0 || Sender->AsInteger() != 1)
        return;
    for (TCad_UsuarioModulo *modulos :
        findChildren<TCad_UsuarioModulo *>(QString(), Qt::FindDirectChildrenOnly))
        modulos->SetAllPermissoes(TSysPermicao::SysPerc_Sim);
}

void TCad_Usuario::DataSetBeforePost()
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    if (TRegStatus(Campo(TDtSetTemp::RegSt)->AsInteger()) == RegSt_Deleting)
        return;
    const bool semFuncionario = Vazio(*Campo(u"FK_FUNCIONARIO"_s));
    const bool semGrupo = Vazio(*Campo(u"FK_CADASTRO_GRUPO"_s));
    if (semFuncionario && semGrupo)
        throw TExceptionValidacao(
            u"Campo Funcionario / Contabilidade ou Grupo de Empresas tem que estar preenchido!"_s);
    if (!semFuncionario && !semGrupo)
        throw TExceptionValidacao(
            u"Apenas um dos Campos Funcionario / Contabilidade ou Grupo de Empresas pode estar preenchido!"_s);
    if (Campo(u"NOME"_s)->AsString().trimmed().isEmpty()) {
        TPN_DataBase::FocarCampo(*Campo(u"NOME"_s));
        throw TExceptionValidacao(u"Campo Nome não pode ser vazio!"_s);
    }
}

QString TCad_Usuario::SaltGravado() const
{
    const Variant id = FDtSet->FieldByName(u"ID"_s).AsVariant();
    if (id.IsNullOrEmpty())
        return QString();
    const Variant salt = FDefTabela.DataBase->GetLookup(
        id, u"ID"_s, u"SYS_USUARIO"_s, u"NEW_SALT"_s, QString(), FTransaction, false);
    return salt.IsNullOrEmpty() ? QString() : salt.AsString().trimmed();
}

QString TCad_Usuario::GarantirSalt()
{
    const QString gravado = SaltGravado();
    if (!gravado.isEmpty())
        return gravado;
    TField &salt = *Campo(u"NEW_SALT"_s);
    if (salt.AsString().trimmed().isEmpty()) {
        salt.SetAsString(Rtl::FromAnsi(TPN_Criptografia::GerarSalt()));
        Campo(u"NEW_TIPO_SENHA"_s)->SetAsInteger(1);
    }
    return salt.AsString().trimmed();
}

// The typed text never reaches the row: only its hash with the row's salt.
void TCad_Usuario::DigitarSenha(TField &pCampo, const QString &pSenha)
{
    TRegraSenha::ValidarCaracteres(pSenha);
    const QString salt = GarantirSalt();
    Campo(u"NEW_TIPO_SENHA"_s)->SetAsInteger(1);
    pCampo.SetAsString(Rtl::FromAnsi(TOtr_Usuario::HashSenha(Rtl::ToAnsi(pSenha), Rtl::ToAnsi(salt))));
}

void TCad_Usuario::AtualizarValorVerificacao()
{
    if (FDtSet->IsEmpty())
        return;
    const TRegStatus estado = TRegStatus(Campo(TDtSetTemp::RegSt)->AsInteger());
    if (estado != RegSt_Inserting && estado != RegSt_Editing)
        return;
    const bool emEdicao = FDtSet->State() == dsEdit || FDtSet->State() == dsInsert;
    if (!emEdicao)
        FDtSet->Edit();
    Campo(u"MODULO"_s)
        ->SetAsString(Rtl::FromAnsi(TOtr_Usuario::ValorVerificacao(
            Campo(u"NOME"_s)->AsString(), Campo(u"SENHA"_s)->AsString(), Campo(u"TIPO"_s)->AsInteger())));
    FDtSet->Post();
}

void TCad_Usuario::AplicarPerfil()
{
    if (FDtSet->IsEmpty() || Vazio(*Campo(u"FK_USUARIO_PERFIL"_s)))
        return;
    FDefTabela.DataBase->ExecuteSQL(FTransaction,
        u"execute procedure SP_SET_USUARIO_PERFIL(:UserId, :PerfilID)"_s,
        { Campo(u"ID"_s)->AsVariant(), Campo(u"FK_USUARIO_PERFIL"_s)->AsVariant() });
}

void TCad_Usuario::SendToDB()
{
    AtualizarValorVerificacao();
    try {
        TBaseSistema::SendToDB();
    } catch (Exception &E) {
        TraduzirIndice(E);
        throw;
    }
    AplicarPerfil();
}

// ---- TCad_UsuarioModulo ---------------------------------------------------------------------

void TCad_UsuarioModulo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_USUARIO"_s, u"ID"_s });
    FDefTabela.TableName = u"SYS_USUARIO_MODULO"_s;
    FDefTabela.Generator = u"GEN_SYS_USUARIO_MUDULO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_USUARIO"_s;
    FDefTabela.SQL_Select
        = u"select UM.*, MD.TIPO, MD.GRUPO, MD.SUBGRUPO, MD.DESCRICAO, MD.SISTEMA, MD.MODULO, "
          "MD.PERMISSAO_MODULO, MD.PERMISSOES_REFERENCIADAS "
          "from SYS_USUARIO_MODULO UM "
          "join SYS_MODULO MD on MD.ID = UM.FK_MODULO "
          "join SYS_USUARIO SU on SU.ID = UM.FK_USUARIO "
          "where SU.ID = :ID and MD.TIPO is not null and MD.GRUPO is not null "
          "and MD.SUBGRUPO is not null "
          "order by 9, 10, 11"_s;
}

void TCad_UsuarioModulo::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    for (const QString &campo : { u"TIPO"_s, u"GRUPO"_s, u"SUBGRUPO"_s, u"PERMISSAO_MODULO"_s })
        FDtSet->FieldDefs().Add(campo, ftInteger);
    FDtSet->FieldDefs().Add(u"DESCRICAO"_s, ftString, 100);
    FDtSet->FieldDefs().Add(u"SISTEMA"_s, ftString, 100);
    FDtSet->FieldDefs().Add(u"DESCRICAO_SISTEMA"_s, ftString, 200);
    FDtSet->FieldDefs().Add(u"MODULO"_s, ftString, 200);
    FDtSet->FieldDefs().Add(u"PERMISSOES_REFERENCIADAS"_s, ftString, 1000);
}

void TCad_UsuarioModulo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    for (const QString &campo : { u"DESCRICAO"_s, u"SISTEMA"_s, u"MODULO"_s })
        Campo(campo)->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
}

// The description a permission grid shows: module, programs and the module's code.
void TCad_UsuarioModulo::FieldOnChange(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    const quint32 crc = quint32(StringCrc32(Rtl::ToAnsi(Campo(u"MODULO"_s)->AsString().toUpper())));
    Campo(u"DESCRICAO_SISTEMA"_s)
        ->SetAsString(Campo(u"DESCRICAO"_s)->AsString() + u" - "_s
            + NomesProgramas(Campo(u"SISTEMA"_s)->AsString()) + u" - "_s
            + QStringLiteral("%1").arg(crc, 8, 16, QLatin1Char('0')).toUpper());
}

void TCad_UsuarioModulo::SetAllPermissoes(TSysPermicao pPermicao)
{
    FDtSet->DisableControls();
    try {
        for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next()) {
            FDtSet->Edit();
            Campo(u"PERMISSAO"_s)->SetAsInteger(int(pPermicao));
            FDtSet->Post();
        }
        FDtSet->First();
    } catch (...) {
        FDtSet->EnableControls();
        throw;
    }
    FDtSet->EnableControls();
}

// ---- TCns_Usuario ---------------------------------------------------------------------------

QString TCns_Usuario::RetornaFiltro() const
{
    QString filtro;
    if (FID != 0)
        TPN_DataBase::FiltraNro(filtro, u"SYS.ID"_s, double(FID), TNumericoFiltro::Igual, true);
    if (!FNome.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"SYS.NOME"_s, FNome, TStringFiltro::Contem, true);
    if (FStatus == 0 || FStatus == 1)
        TPN_DataBase::FiltraNro(filtro, u"SYS.STATUS"_s, double(FStatus), TNumericoFiltro::Igual, true);
    if (FPerfilID != 0)
        TPN_DataBase::FiltraNro(
            filtro, u"SYS.FK_USUARIO_PERFIL"_s, double(FPerfilID), TNumericoFiltro::Igual, true);
    if (FEmpresa_Grupo != 0)
        TPN_DataBase::FiltraNro(
            filtro, u"SYS.fk_cadastro_grupo"_s, double(FEmpresa_Grupo), TNumericoFiltro::Igual, true);
    if (FFuncionario != 0)
        TPN_DataBase::FiltraNro(
            filtro, u"SYS.FK_FUNCIONARIO"_s, double(FFuncionario), TNumericoFiltro::Igual, true);
    switch (FReferencia) {
    case 0:
        TPN_DataBase::Filtro(filtro, u"CAD.CHK_FUNCIONARIO = 'S'"_s, true);
        break;
    case 1:
        TPN_DataBase::Filtro(filtro, u"CAD.CHK_CONTABILIDADE = 'S'"_s, true);
        break;
    case 2:
        TPN_DataBase::Filtro(filtro,
            u"Exists(select * from cadastro_grupo cadgr where cadgr.id = SYS.FK_CADASTRO_GRUPO)"_s, true);
        break;
    default:
        break;
    }
    return filtro;
}

void TCns_Usuario::Abrir()
{
    const QString filtro = RetornaFiltro();
    TBaseConsulta::Abrir();
    QString sql = u"select SYS.ID, SYS.NOME, SYS.FK_USUARIO_PERFIL, "
                  "case when CAD.CHK_FUNCIONARIO = 'S' then 'Funcionário' "
                  "when CAD.CHK_CONTABILIDADE = 'S' then 'Contabilidade' "
                  "when SYS.FK_CADASTRO_GRUPO is not null then 'Grupo de Empresas' end as Referencia "
                  "from SYS_USUARIO SYS left join CADASTRO CAD on CAD.ID = SYS.FK_FUNCIONARIO"_s;
    if (!filtro.isEmpty())
        sql += u" where "_s + filtro;
    FQuery->SQL().SetText(sql + u" order by SYS.NOME,SYS.ID"_s);
    FQuery->Open();
}

void TCns_Usuario::LimpaFiltro()
{
    FID = 0;
    FNome.clear();
    FStatus = -1;
    FPerfilID = 0;
    FEmpresa_Grupo = 0;
    FFuncionario = 0;
}

int TCns_Usuario::GetID() const
{
    if (!FQuery->Active() || FQuery->IsEmpty())
        return 0;
    return FQuery->FieldByName(u"ID"_s).AsInteger();
}
