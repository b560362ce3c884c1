#include "support/calls/TCad_ChamadoTecnico.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "services/TOtr_GlobalAlert.h"
#include "shell/TRegistroTelas.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kSelectChamado = uR"(select CT.*, Emp.RAZAO_SOCIAL LKP_EMPRESA, Cli.RAZAO_SOCIAL LKP_CLIENTE,
  Usu.NOME LKP_USUARIO, Sis.DESCRICAO LKP_SISTEMA, Ver.DESCRICAO LKP_VERSAO
from CHAMADO_TECNICO CT
left join CADASTRO Emp on Emp.ID = CT.FK_EMPRESA
left join CADASTRO Cli on Cli.ID = CT.FK_CLIENTE
left join SYS_USUARIO Usu on Usu.ID = CT.FK_USUARIO
left join SISTEMA Sis on Sis.ID = CT.FK_SISTEMA
left join TAREFA Tar on Tar.ID = CT.FK_TAREFA
left join VERSAO Ver on Ver.ID = CT.FK_VERSAO
where CT.ID = :ID)"_s;

QString SelectDetalhe(const QString &pTabela)
{
    return u"select D.*, Usu.NOME LKP_USUARIO from "_s + pTabela
        + u" D\nleft join SYS_USUARIO Usu on Usu.ID = D.FK_USUARIO\nwhere D.FK_CHAMADO = :FK_CHAMADO order by D.ID"_s;
}

int UsuarioLogado()
{
    return TDadosGerais::getInstance().UsuarioAtual().ID;
}

bool EmEstadoNormal(const TAbsDtSet &pDtSet)
{
    return pDtSet.Status() == DtSetSt_Browsing;
}

// The definition every detail shares: key FK_CHAMADO + ID, its generator, the author's name.
void DefinirDetalhe(TAbsDefTabela &pDef, const QString &pTabela)
{
    pDef.SetPrimaryKeys({ u"FK_CHAMADO"_s, u"ID"_s });
    pDef.TableName = pTabela;
    pDef.Generator = u"GEN_"_s + pTabela;
    pDef.GeneratorField = u"ID"_s;
    pDef.FieldKeyMaster = u"ID"_s;
    pDef.FieldKeyDetail = u"FK_CHAMADO"_s;
    pDef.SQL_Select = SelectDetalhe(pTabela);
    pDef.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString, 50, {},
        false, TTipoLookup::TpLk_Generico);
}

// A new detail row is the logged-in user's, stamped with the server's time.
void CarimbarNovaLinha(TBaseSistema &pDetalhe)
{
    if (!EmEstadoNormal(*pDetalhe.DtSet()))
        return;
    pDetalhe.Campo(u"FK_USUARIO"_s)->SetAsInteger(UsuarioLogado());
    pDetalhe.Campo(u"DATA_HORA"_s)->SetAsDateTime(pDetalhe.Transaction()->AbsDataBase()->GetDateTime());
}

void LigarNovaLinha(TBaseSistema &pDetalhe)
{
    pDetalhe.DtSet()->OnNewRecord = [&pDetalhe](TDataSet *) { CarimbarNovaLinha(pDetalhe); };
}

QString NomeOuId(const Variant &pNome, int pUsuario)
{
    return pNome.IsNullOrEmpty() || pNome.AsString().trimmed().isEmpty()
        ? u"ID ("_s + QString::number(pUsuario) + u')'
        : pNome.AsString();
}

template <class TLeitor> void LerLinhas(TAbsTransaction *pTrans, const QString &pSql, TLeitor &&pLeitor)
{
    std::unique_ptr<TAbsQuery> consulta(pTrans->GetNewAbsQuery());
    consulta->SQL().SetText(pSql);
    EmTransacao(*pTrans, [&] {
        for (consulta->Open(); !consulta->Eof(); consulta->Next())
            pLeitor(*consulta);
        consulta->Close();
        return 0;
    });
}

template <class TDetalhe> TDetalhe *PrimeiroDetalhe(const QObject &pChamado)
{
    for (QObject *filho : pChamado.children())
        if (auto *detalhe = qobject_cast<TDetalhe *>(filho))
            return detalhe;
    return nullptr;
}

int Inteiro(const TField &pCampo)
{
    return pCampo.IsNull() ? -1 : pCampo.AsInteger();
}

} // namespace

// ---- texts ------------------------------------------------------------------------------------

namespace TChamadoTecnicoTextos {

const QStringList &Status()
{
    static const QStringList textos { u"Aberto"_s, u"Fechado"_s, u"Em Análise"_s };
    return textos;
}

const QStringList &Tipos()
{
    static const QStringList textos { u"Teste"_s, u"Requisitos"_s, u"Suporte"_s };
    return textos;
}

const QStringList &Conclusoes()
{
    static const QStringList textos { u"Outros"_s, u"Dúvida"_s, u"Erro"_s, u"Configuração"_s,
        u"Erro - Somente em ambiente de produção"_s, u"Tarefa em desenvolvimento"_s, u"Sugestão Aprovada"_s,
        u"Sugestão Reprovada"_s };
    return textos;
}

const QStringList &Situacoes()
{
    static const QStringList textos { u"Aguardando Interação do Solicitante"_s,
        u"Aguardando Interação do Departamento"_s };
    return textos;
}

const QStringList &Cargos()
{
    static const QStringList textos { u"Administrativo"_s, u"Suporte"_s, u"Programador"_s, u"Fiscal"_s,
        u"Representante"_s, u"Setor de Testes"_s, u"Suporte SP"_s, u"Suporte Nível 2"_s, u"Suporte Nível 3"_s,
        u"Requisitos"_s };
    return textos;
}

const QStringList &Origens()
{
    static const QStringList textos { u"Caldrix"_s };
    return textos;
}

const QStringList &OrigensAnexo()
{
    static const QStringList textos { u"Digitação"_s, u"Análise"_s, u"Desenvolvimento"_s, u"Teste"_s };
    return textos;
}

const QStringList *Lista(const QString &pCampo)
{
    static const std::pair<QString, const QStringList *(*)()> listas[] = {
        { u"STATUS"_s, [] { return &Status(); } },
        { u"TIPO"_s, [] { return &Tipos(); } },
        { u"TIPO_CONCLUSAO"_s, [] { return &Conclusoes(); } },
        { u"SITUACAO"_s, [] { return &Situacoes(); } },
        { u"DEPTO_RESPONSAVEL"_s, [] { return &Cargos(); } },
        { u"DEPARTAMENTO"_s, [] { return &Cargos(); } },
        { u"ORIGEM"_s, [] { return &Origens(); } },
        { u"ANEXO_ORIGEM"_s, [] { return &OrigensAnexo(); } },
    };
    for (const auto &[nome, lista] : listas)
        if (pCampo.compare(nome, Qt::CaseInsensitive) == 0)
            return lista();
    return nullptr;
}

// A value outside its list, -1 included, shows nothing.
void Ligar(TDataSet &pDataSet)
{
    for (const QString &nome : { u"STATUS"_s, u"TIPO"_s, u"TIPO_CONCLUSAO"_s, u"SITUACAO"_s,
             u"DEPTO_RESPONSAVEL"_s, u"DEPARTAMENTO"_s, u"ORIGEM"_s, u"ANEXO_ORIGEM"_s }) {
        TField *campo = pDataSet.FindField(nome);
        if (!campo)
            continue;
        TTextosCampo::Ligar(*campo, *Lista(nome),
            { .EmBranco = TTextosCampo::TEmBranco::ComoOutroTextoSePreenchido,
                .Desconhecido = TTextosCampo::TDesconhecido::GuardaMenosUm });
    }
}

} // namespace TChamadoTecnicoTextos

// ---- settings ---------------------------------------------------------------------------------

namespace TChamadoTecnicoConfig {

int FuncaoSupervisor()
{
    return TInstallSettings::Get(u"CHAMADO_FUNCAO_SUPERVISOR"_s, u"2501"_s).toInt();
}

int DepartamentoNivel3()
{
    return TInstallSettings::Get(u"CHAMADO_DEPARTAMENTO_NIVEL3"_s, u"201"_s).toInt();
}

quint8 CargoDoUsuario(int pUsuario, TAbsTransaction *pTrans)
{
    TAbsDataBase *banco = pTrans ? pTrans->AbsDataBase() : TBaseDadosPadrao::BD();
    const Variant pessoa
        = banco->GetLookup(pUsuario, u"ID"_s, u"SYS_USUARIO"_s, u"FK_FUNCIONARIO"_s, {}, pTrans);
    if (pessoa.IsNullOrEmpty())
        return kNenhum;
    const Variant funcao
        = banco->GetLookup(pessoa, u"FK_CADASTRO"_s, u"CADASTRO_FUNCIONARIO"_s, u"FK_FUNCAO"_s, {}, pTrans);
    if (funcao.IsNullOrEmpty())
        return kNenhum;
    const Variant tipo = banco->GetLookup(funcao, u"ID"_s, u"CADASTRO_FUNCAO"_s, u"TIPO"_s, {}, pTrans);
    return tipo.IsNullOrEmpty() || tipo.AsInteger() < 0 || tipo.AsInteger() >= kNenhum
        ? kNenhum
        : quint8(tipo.AsInteger());
}

} // namespace TChamadoTecnicoConfig

// ---- task generation --------------------------------------------------------------------------

namespace TGeracaoTarefaChamado {

namespace {
TGerador &Gerador()
{
    static TGerador gerador;
    return gerador;
}
} // namespace

void Instalar(TGerador pGerador)
{
    Gerador() = std::move(pGerador);
}

void Gerar(TCad_ChamadoTecnico &pChamado, TCad_ChamadoTecnicoAnexo *pAnexo)
{
    if (Gerador())
        Gerador()(pChamado, pAnexo);
    else
        TPN_Mensagem::Aviso(TRegistroTelas::TextoNaoDisponivel(u"TfCad_Tarefa"_s));
}

} // namespace TGeracaoTarefaChamado

// ---- call -------------------------------------------------------------------------------------

void TCad_ChamadoTecnico::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"CHAMADO_TECNICO"_s;
    FDefTabela.Generator = u"GEN_CHAMADO_TECNICO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = kSelectChamado;
    // Empty until a task is generated from the call, which the task's save writes.
    FDefTabela.ForeignKeys.append(u"FK_TAREFA"_s);
    const auto lookup = [this](const QString &pTabela, const QString &pCampo, const QString &pChave,
                            const QString &pResultado, int pTamanho) {
        FDefTabela.AddLookup(pTabela, u"ID"_s, pCampo, pChave, pResultado, ftString, pTamanho, {}, false,
            TTipoLookup::TpLk_Generico);
    };
    lookup(u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"FK_EMPRESA"_s, u"LKP_EMPRESA"_s, 80);
    lookup(u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"FK_CLIENTE"_s, u"LKP_CLIENTE"_s, 80);
    lookup(u"SYS_USUARIO"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, 30);
    lookup(u"SISTEMA"_s, u"DESCRICAO"_s, u"FK_SISTEMA"_s, u"LKP_SISTEMA"_s, 80);
    lookup(u"VERSAO"_s, u"DESCRICAO"_s, u"FK_VERSAO"_s, u"LKP_VERSAO"_s, 80);
}

void TCad_ChamadoTecnico::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    Campo(u"LKP_CLIENTE"_s)->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
    TChamadoTecnicoTextos::Ligar(*FDtSet);
    for (const QString &nome :
        { u"ID"_s, u"STATUS"_s, u"TIPO_CONCLUSAO"_s, u"TIPO"_s, u"SITUACAO"_s, u"ORIGEM"_s })
        Campo(nome)->SetAlignment(TAlignment::taLeftJustify);
}

TCad_ChamadoTecnicoResponsavel &TCad_ChamadoTecnico::Responsaveis()
{
    if (auto *responsaveis = PrimeiroDetalhe<TCad_ChamadoTecnicoResponsavel>(*this))
        return *responsaveis;
    return *TBaseSistema::Create<TCad_ChamadoTecnicoResponsavel>(this);
}

TCad_ChamadoTecnicoInteracao &TCad_ChamadoTecnico::Interacoes()
{
    if (auto *interacoes = PrimeiroDetalhe<TCad_ChamadoTecnicoInteracao>(*this))
        return *interacoes;
    return *TBaseSistema::Create<TCad_ChamadoTecnicoInteracao>(this);
}

bool TCad_ChamadoTecnico::TemResponsavel(int pUsuario)
{
    const TField &id = *Campo(u"ID"_s);
    if (id.IsNull())
        return false;
    bool existe = false;
    LerLinhas(FTransaction,
        u"select first 1 1 from CHAMADO_TECNICO_RESPONS where FK_USUARIO = %1 and FK_CHAMADO = %2"_s
            .arg(pUsuario)
            .arg(id.AsInteger()),
        [&](TAbsQuery &) { existe = true; });
    return existe;
}

quint8 TCad_ChamadoTecnico::CargoParaResponsavel(int pUsuario)
{
    if (TemResponsavel(pUsuario))
        throw TExceptionValidacao(u"O Usuário selecionado já está presente no chamado!"_s);
    const quint8 cargo = TChamadoTecnicoConfig::CargoDoUsuario(pUsuario, FTransaction);
    if (cargo == kNenhum)
        throw TExceptionValidacao(
            u"Não foi possível adicionar o usuário ao chamado!\rO Usuário não possui um cargo definido!"_s);
    return cargo;
}

void TCad_ChamadoTecnico::IncluirResponsavel(int pUsuario, quint8 pCargo, bool pInteracao)
{
    TCad_ChamadoTecnicoResponsavel &responsaveis = Responsaveis();
    responsaveis.Incluir();
    responsaveis.Campo(u"FK_USUARIO"_s)->SetAsInteger(pUsuario);
    responsaveis.Campo(u"DEPARTAMENTO"_s)->SetAsInteger(pCargo);
    responsaveis.Gravar();
    const QString nome = responsaveis.Campo(u"LKP_USUARIO"_s)->AsString();
    if (nome.isEmpty() || !pInteracao)
        return;
    TCad_ChamadoTecnicoInteracao &interacoes = Interacoes();
    interacoes.Incluir();
    interacoes.Campo(u"INTERACAO"_s)->SetAsString(u"Usuário Adicionado: "_s + nome);
    interacoes.Gravar();
}

TCad_ChamadoTecnicoAnexo *TCad_ChamadoTecnico::Anexos() const
{
    return PrimeiroDetalhe<TCad_ChamadoTecnicoAnexo>(*this);
}

void TCad_ChamadoTecnico::AdicionarAlerta(TAlertaPendente pAlerta)
{
    FAlertas.append(std::move(pAlerta));
}

// A call loaded afresh owes no alert of an earlier one.
void TCad_ChamadoTecnico::LoadFromDB(const QList<Variant> &pKeyValue)
{
    if (!EmEdicao())
        FAlertas.clear();
    TBaseSistema::LoadFromDB(pKeyValue);
}

void TCad_ChamadoTecnico::SendToDB()
{
    TBaseSistema::SendToDB();
    const QList<TAlertaPendente> alertas = std::exchange(FAlertas, {});
    for (const TAlertaPendente &alerta : alertas)
        TOtr_GlobalAlert::AddEvento(alerta.Tipo, alerta.Usuarios, alerta.Assunto, alerta.Mensagem,
            u"{\"id\":%1}"_s.arg(Campo(u"ID"_s)->AsInteger()), AlertTipoInfo()[alerta.Tipo].Sistemas);
}

void TCad_ChamadoTecnico::DataSetNewRecord(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet))
        return;
    FAlertas.clear();
    Campo(u"STATUS"_s)->SetAsInteger(int(TChamadoTecnicoStatus::TChTcnSt_Aberto));
    Campo(u"ORIGEM"_s)->SetAsInteger(0);
    Campo(u"SITUACAO"_s)->SetAsInteger(int(TChamadoTecnicoSituacao::TChTcnSit_AguardandoDepartamento));
    Campo(u"FK_EMPRESA"_s)->SetAsInteger(TDadosGerais::getInstance().EmpresaID());
    Campo(u"FK_USUARIO"_s)->SetAsInteger(UsuarioLogado());
    Campo(u"DATA_HORA"_s)->SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime());
    Campo(u"DEPTO_RESPONSAVEL"_s)->SetAsInteger(int(FDptResp));
}

void TCad_ChamadoTecnico::DataSetBeforePost(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet))
        return;
    const bool inserindo = FDtSet->State() == dsInsert;
    TField &id = *Campo(u"ID"_s);
    if (inserindo && (id.IsNull() || id.AsInteger() == 0))
        id.SetAsInteger(FTransaction->AbsDataBase()->GetAutoIncrement(FDefTabela.Generator));
    ExigirCampos();
    if (inserindo) {
        const int departamento = Inteiro(*Campo(u"DEPTO_RESPONSAVEL"_s));
        if (departamento == kDepartamentoNivel3
            && Inteiro(*Campo(u"TIPO"_s)) == int(TChamadoTecnicoTipo::TChTcnTp_Bug))
            AdicionarNivel3();
        if (departamento == kDepartamentoRequisitos)
            AlertarRequisitos();
    }
    OferecerTarefa();
}

void TCad_ChamadoTecnico::ExigirCampos()
{
    static const std::pair<const char16_t *, const char16_t *> obrigatorios[] = {
        { u"FK_EMPRESA", u"Por favor, selecione a empresa!" },
        { u"FK_CLIENTE", u"Por favor, selecione o cliente!" },
        { u"FK_SISTEMA", u"Por favor, selecione o sistema!" },
        { u"FK_VERSAO", u"Por favor, selecione a versão!" },
        { u"DESCRICAO", u"Por favor, informe a descrição!" },
        { u"SOLICITACAO", u"Por favor, informe a solicitação!" },
    };
    FCampoPendente.clear();
    for (const auto &[campo, mensagem] : obrigatorios) {
        const TField &valor = *Campo(QString::fromUtf16(campo));
        if (valor.IsNull() || valor.AsString().isEmpty()) {
            FCampoPendente = valor.FieldName();
            throw TExceptionValidacao(QString::fromUtf16(mensagem));
        }
    }
}

void TCad_ChamadoTecnico::AdicionarNivel3()
{
    AdicionarSupervisores();
    AdicionarPermissionarios();
}

void TCad_ChamadoTecnico::AdicionarSupervisores()
{
    struct TSupervisor {
        int Usuario;
        Variant Nome;
    };
    QList<TSupervisor> supervisores;
    LerLinhas(FTransaction,
        u"select Usu.ID, Usu.NOME from CADASTRO_FUNCIONARIO Cf "
        "join SYS_USUARIO Usu on Usu.FK_FUNCIONARIO = Cf.FK_CADASTRO "
        "where Cf.FK_FUNCAO = %1 and Usu.STATUS = 0"_s.arg(TChamadoTecnicoConfig::FuncaoSupervisor()),
        [&](TAbsQuery &pLinha) {
            supervisores.append(
                { pLinha.FieldByName(u"ID"_s).AsInteger(), pLinha.FieldByName(u"NOME"_s).AsVariant() });
        });
    for (const TSupervisor &supervisor : supervisores)
        AdicionarAutomatico(
            supervisor.Usuario, NomeOuId(supervisor.Nome, supervisor.Usuario), u"Supervisor Adicionado: "_s);
}

// Holders of the right to see every call, of the level-3 department, with a job type and not
// supervisors (those joined above).
void TCad_ChamadoTecnico::AdicionarPermissionarios()
{
    struct TPermissionario {
        int Usuario;
        Variant Nome;
    };
    QList<TPermissionario> usuarios;
    LerLinhas(FTransaction,
        u"select Usu.ID, Usu.NOME from SYS_USUARIO_MODULO Um "
        "join SYS_MODULO Mdl on Mdl.ID = Um.FK_MODULO "
        "join SYS_USUARIO Usu on Usu.ID = Um.FK_USUARIO "
        "join CADASTRO_FUNCIONARIO Cf on Cf.FK_CADASTRO = Usu.FK_FUNCIONARIO "
        "join CADASTRO_FUNCAO Fn on Fn.ID = Cf.FK_FUNCAO "
        "where upper(Mdl.MODULO) = 'FUNCPERMITEVISUALIZARCHAMADOS' and Um.PERMISSAO = 0 and Usu.STATUS = 0 "
        "and Fn.TIPO is not null and Cf.FK_FUNCAO <> %1 and Cf.FK_DEPARTAMENTO = %2"_s
            .arg(TChamadoTecnicoConfig::FuncaoSupervisor())
            .arg(TChamadoTecnicoConfig::DepartamentoNivel3()),
        [&](TAbsQuery &pLinha) {
            usuarios.append(
                { pLinha.FieldByName(u"ID"_s).AsInteger(), pLinha.FieldByName(u"NOME"_s).AsVariant() });
        });
    for (const TPermissionario &usuario : usuarios)
        AdicionarAutomatico(
            usuario.Usuario, NomeOuId(usuario.Nome, usuario.Usuario), u"Usuário adicionado: "_s);
}

void TCad_ChamadoTecnico::AdicionarAutomatico(
    int pUsuario, const QString &pNome, const QString &pTextoInteracao)
{
    TCad_ChamadoTecnicoResponsavel &responsaveis = Responsaveis();
    responsaveis.Incluir();
    responsaveis.Campo(u"FK_USUARIO"_s)->SetAsInteger(pUsuario);
    const quint8 cargo = TChamadoTecnicoConfig::CargoDoUsuario(pUsuario, FTransaction);
    if (cargo != kNenhum)
        responsaveis.Campo(u"DEPARTAMENTO"_s)->SetAsInteger(cargo);
    responsaveis.Gravar();
    TCad_ChamadoTecnicoInteracao &interacoes = Interacoes();
    interacoes.Incluir();
    interacoes.Campo(u"INTERACAO"_s)->SetAsString(pTextoInteracao + pNome);
    interacoes.Gravar();
}

void TCad_ChamadoTecnico::AlertarRequisitos()
{
    QList<int> usuarios;
    LerLinhas(FTransaction,
        u"select Suser.ID from CADASTRO_FUNCIONARIO Cf "
        "join CADASTRO_FUNCAO Cfunc on Cfunc.ID = Cf.FK_FUNCAO "
        "join SYS_USUARIO Suser on Suser.FK_FUNCIONARIO = Cf.FK_CADASTRO "
        "where Cfunc.TIPO = %1"_s.arg(kDepartamentoRequisitos),
        [&](TAbsQuery &pLinha) { usuarios.append(pLinha.FieldByName(u"ID"_s).AsInteger()); });
    if (usuarios.isEmpty())
        return;
    AdicionarAlerta({ TAlertTipo::TAlrTp_NovaSugestao, usuarios,
        u"Novo Chamado - "_s + QString::number(Campo(u"ID"_s)->AsInteger()),
        Campo(u"SOLICITACAO"_s)->AsString() });
}

bool TCad_ChamadoTecnico::PodeGerarTarefa()
{
    if (TDadosGerais::getInstance().UsuarioAtual().Tipo == TUsuarioTipo::UsTp_Administrador)
        return true;
    const TSysCfgNorviaUsuario &perfil = GSysCfgNorvia().Usuario();
    using enum TCargoTipo;
    using enum TSuporteDeptoGrau;
    for (const TCargoTipo cargo : { CarTp_Administrativo, CarTp_Teste, CarTp_Suporte3, CarTp_Requisitos })
        if (perfil.Cargo == cargo)
            return true;
    for (const TSuporteDeptoGrau grau :
        { TSprtDeptoGrau_Grau3, TSprtDeptoGrau_Grau4, TSprtDeptoGrau_Grau5, TSprtDeptoGrau_Grau6 })
        if (perfil.Grau == grau)
            return true;
    return false;
}

void TCad_ChamadoTecnico::OferecerTarefa()
{
    const int conclusao = Inteiro(*Campo(u"TIPO_CONCLUSAO"_s));
    if (Inteiro(*Campo(u"STATUS"_s)) != int(TChamadoTecnicoStatus::TChTcnSt_Fechado)
        || (conclusao != int(TChamadoConclusao::ChmCncl_Erro)
            && conclusao != int(TChamadoConclusao::ChmCncl_ErroProducao)))
        return;
    if (!TPN_Mensagem::Confirmacao(u"Deseja gerar uma tarefa referente a este Chamado?"_s))
        return;
    if (!PodeGerarTarefa())
        throw TExceptionValidacao(u"Apenas Sup.3/Teste/Requisitos/Admin podem gerar uma tarefa!"_s);
    TGeracaoTarefaChamado::Gerar(*this, Anexos());
}

void TCad_ChamadoTecnico::FieldOnChange(TField *)
{
    if (!EmEstadoNormal(*FDtSet) || FDtSet->State() == dsBrowse)
        return;
    VerificarCliente();
}

void TCad_ChamadoTecnico::VerificarCliente()
{
    TField &cliente = *Campo(u"FK_CLIENTE"_s);
    if (cliente.IsNull())
        return;
    const Variant status = FTransaction->AbsDataBase()->GetLookup(
        cliente.AsVariant(), u"ID"_s, u"CADASTRO"_s, u"STATUS"_s, QString(), FTransaction, true);
    if (!status.IsNullOrEmpty() && status.AsInteger() == 2) {
        cliente.Clear();
        throw TExceptionValidacao(
            u"Cliente Inativo! favor entrar em contato com o Departamento Financeiro."_s);
    }
    int operacao = -1;
    LerLinhas(FTransaction,
        u"select first 1 OPERACAO from CADASTRO_NEGATIVACAO where FK_CADASTRO = %1 order by DATA_HORA desc"_s
            .arg(cliente.AsInteger()),
        [&](TAbsQuery &pLinha) { operacao = Inteiro(pLinha.FieldByName(u"OPERACAO"_s)); });
    if (operacao == 0) {
        cliente.Clear();
        throw TExceptionValidacao(
            u"Cliente negativado! favor entrar em contato com o Departamento Financeiro."_s);
    }
}

// ---- responsibles -----------------------------------------------------------------------------

void TCad_ChamadoTecnicoResponsavel::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirDetalhe(FDefTabela, u"CHAMADO_TECNICO_RESPONS"_s);
}

void TCad_ChamadoTecnicoResponsavel::CreateAfter()
{
    TBaseSistema::CreateAfter();
    LigarNovaLinha(*this);
    TChamadoTecnicoTextos::Ligar(*FDtSet);
}

// ---- interactions -----------------------------------------------------------------------------

void TCad_ChamadoTecnicoInteracao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirDetalhe(FDefTabela, u"CHAMADO_TECNICO_INTERACAO"_s);
    FDefTabela.SQL_Select.replace(u"order by D.ID"_s, u"order by D.DATA_HORA, D.ID"_s);
}

void TCad_ChamadoTecnicoInteracao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    LigarNovaLinha(*this);
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

TCad_ChamadoTecnico *TCad_ChamadoTecnicoInteracao::Chamado() const
{
    return qobject_cast<TCad_ChamadoTecnico *>(parent());
}

QList<int> TCad_ChamadoTecnicoInteracao::Destinatarios(int pAutor) const
{
    QList<int> usuarios;
    TCad_ChamadoTecnico *chamado = Chamado();
    if (auto *responsaveis = PrimeiroDetalhe<TCad_ChamadoTecnicoResponsavel>(*chamado)) {
        const TDataSet &linhas = *responsaveis->DtSet();
        const int coluna = linhas.FieldByName(u"FK_USUARIO"_s).Index();
        for (int linha = 0; linha < linhas.RecordCount(); ++linha) {
            const Variant usuario = linhas.ValueAt(linha, coluna);
            if (!usuario.IsNullOrEmpty() && usuario.AsInteger() != pAutor)
                usuarios.append(usuario.AsInteger());
        }
    }
    const TField &abridor = *chamado->Campo(u"FK_USUARIO"_s);
    if (!abridor.IsNull() && abridor.AsInteger() != pAutor && !usuarios.contains(abridor.AsInteger()))
        usuarios.append(abridor.AsInteger());
    return usuarios;
}

void TCad_ChamadoTecnicoInteracao::DataSetBeforePost(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet))
        return;
    const TField &texto = *Campo(u"INTERACAO"_s);
    if (texto.IsNull() || texto.AsString().isEmpty())
        throw TExceptionValidacao(u"Digite a interação!"_s);
    TCad_ChamadoTecnico *chamado = Chamado();
    if (FDtSet->State() != dsInsert || !chamado)
        return;
    const QList<int> destinatarios = Destinatarios(Campo(u"FK_USUARIO"_s)->AsInteger());
    if (destinatarios.isEmpty())
        return;
    const bool chamadoNovo = chamado->DtSet()->State() == dsInsert;
    const QString id = QString::number(chamado->Campo(u"ID"_s)->AsInteger());
    chamado->AdicionarAlerta({ TAlertTipo::TAlrTp_Interacao, destinatarios,
        (chamadoNovo ? u"Novo Chamado - "_s : u"Nova Interação - "_s) + id, texto.AsString() });
}

// ---- attachments ------------------------------------------------------------------------------

void TCad_ChamadoTecnicoAnexo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirDetalhe(FDefTabela, u"CHAMADO_TECNICO_ANEXO"_s);
}

void TCad_ChamadoTecnicoAnexo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    LigarNovaLinha(*this);
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    FDtSet->BeforeDelete = [this](TDataSet *pDataSet) { DataSetBeforeDelete(pDataSet); };
    TChamadoTecnicoTextos::Ligar(*FDtSet);
}

void TCad_ChamadoTecnicoAnexo::ExigirDono()
{
    TPN_Anexo::ExigirDono(*Campo(u"FK_USUARIO"_s), u"Não é possivel alterar um registo de outro usuario!"_s);
}

void TCad_ChamadoTecnicoAnexo::DataSetBeforePost(TDataSet *)
{
    if (EmEstadoNormal(*FDtSet) && FDtSet->State() == dsEdit)
        ExigirDono();
}

void TCad_ChamadoTecnicoAnexo::DataSetBeforeDelete(TDataSet *)
{
    if (EmEstadoNormal(*FDtSet))
        ExigirDono();
}

void TCad_ChamadoTecnicoAnexo::NewFile(const QString &pFileName)
{
    const QString nome = TPN_Anexo::NewFile(pFileName, *Campo(u"ANEXO"_s));
    Campo(u"DESCRICAO"_s)->SetAsString(nome.left(255));
    Campo(u"ANEXO_TIPO"_s)->SetAsString(TPN_Anexo::ExtensaoDoNome(nome));
}
