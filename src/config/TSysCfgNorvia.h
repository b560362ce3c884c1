#pragma once
// The house-profile configuration of the logged-in user: the person record linked to the
// user, the job role, the department, the support grade and the kind of position. One
// process-wide object, filled by its loader after login and read by every thread afterwards.

#include <QString>

#include <memory>

// Ordinals are stored; 255 means none.
enum class TSuporteDeptoGrau : quint8 {
    TSprtDeptoGrau_Adm,
    TSprtDeptoGrau_Grau1,
    TSprtDeptoGrau_Grau2,
    TSprtDeptoGrau_Grau3,
    TSprtDeptoGrau_Grau4,
    TSprtDeptoGrau_Grau5,
    TSprtDeptoGrau_Grau6
};
enum class TCargoTipo : quint8 {
    CarTp_Administrativo,
    CarTp_Suporte,
    CarTp_Programador,
    CarTp_Fiscal,
    CarTp_Representante,
    CarTp_Teste,
    CarTp_SuporteSP,
    CarTp_Suporte2,
    CarTp_Suporte3,
    CarTp_Requisitos
};
inline constexpr quint8 kNenhum = 255;

class TSysCfgNorviaGeral { };

class TSysCfgNorviaUsuario {
public:
    int UsuarioID = 0;
    QString UsuarioNome;
    int FuncionarioID = 0;
    QString FuncionarioNome;
    int FuncaoID = 0;
    QString FuncaoNome;
    int DepartamentoID = 0;
    QString DepartamentoNome;
    TSuporteDeptoGrau Grau = static_cast<TSuporteDeptoGrau>(kNenhum);
    TCargoTipo Cargo = static_cast<TCargoTipo>(kNenhum);
};

class TSysCfgNorvia {
public:
    TSysCfgNorviaGeral &Geral() { return *FGeral; }
    TSysCfgNorviaUsuario &Usuario() { return *FUsuario; }

private:
    std::unique_ptr<TSysCfgNorviaGeral> FGeral = std::make_unique<TSysCfgNorviaGeral>();
    std::unique_ptr<TSysCfgNorviaUsuario> FUsuario = std::make_unique<TSysCfgNorviaUsuario>();
};
